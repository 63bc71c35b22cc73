// The signals the program handles while it drives the terminal.
//
// Ctrl-C (SIGINT) only records a break request, which the program takes up
// between its steps. SIGTERM, SIGHUP and SIGQUIT, and the crash signals
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT), first put the terminal back and
// then go on to the handler that was there before (a sanitizer's, say), or
// take their default action. Every handler changed here, and those that curses
// installs for itself (SIGTSTP, SIGWINCH), is put back by RestoreSignalHandlers.
#pragma once

namespace sextaro {

// Saves the handlers there now and installs the program's. restoreTerminal is
// called from the fatal handlers; it must be safe to call at any moment.
void InstallSignalHandlers(void (*restoreTerminal)());
// Puts back every handler saved by InstallSignalHandlers.
void RestoreSignalHandlers();

// Where Ctrl-Z cannot stop the program: its SIGTSTP only records that it came,
// and curses, finding a handler there, leaves the signal alone. Called after
// InstallSignalHandlers, before curses starts.
void RefuseSuspend();
// Whether a refused Ctrl-Z is waiting (the reader beeps); also clears it.
bool TakeRefusedSuspend();

// Whether a break request is waiting; TakeBreakRequest also clears it.
bool BreakRequested();
bool TakeBreakRequest();

}  // namespace sextaro
