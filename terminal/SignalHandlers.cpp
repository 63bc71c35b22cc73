#include "terminal/SignalHandlers.h"

#include <csignal>

namespace sextaro {

namespace {

// Signals that end the program: the terminal is put back first. One that was
// ignored when the program started (nohup's SIGHUP) stays ignored.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGQUIT};
// Crash signals are always caught, also over a sanitizer's handler, which
// then gets the signal.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Curses installs handlers of its own for these.
constexpr int kCursesSignals[] = {SIGTSTP, SIGWINCH};

volatile std::sig_atomic_t gBreakRequested = 0;
volatile std::sig_atomic_t gSuspendRefused = 0;
void (*volatile gRestoreTerminal)() = nullptr;

struct Saved {
  bool Held = false;
  struct sigaction Action {};
};
Saved gSaved[NSIG];

void Save(int signal) {
  Saved& saved = gSaved[signal];
  if (saved.Held) return;
  sigaction(signal, nullptr, &saved.Action);
  saved.Held = true;
}

extern "C" void OnInterrupt(int) {
  gBreakRequested = 1;
}

extern "C" void OnRefusedSuspend(int) {
  gSuspendRefused = 1;
}

// Puts the terminal back, then the handler that was there, and passes the
// signal on to it. A default action is taken by raising the signal again: it
// is blocked while this handler runs and arrives as soon as it returns.
extern "C" void OnFatalSignal(int signal, siginfo_t* info, void* context) {
  if (void (*restore)() = gRestoreTerminal) restore();
  const struct sigaction& previous = gSaved[signal].Action;
  sigaction(signal, &previous, nullptr);
  if (previous.sa_flags & SA_SIGINFO) {
    previous.sa_sigaction(signal, info, context);
  } else if (previous.sa_handler == SIG_DFL) {
    std::raise(signal);
  } else if (previous.sa_handler != SIG_IGN) {
    previous.sa_handler(signal);
  }
}

void InstallFatal(int signal) {
  Save(signal);
  struct sigaction fatal {};
  fatal.sa_sigaction = OnFatalSignal;
  sigemptyset(&fatal.sa_mask);
  // On the sanitizers' alternate stack, if there is one, so that a stack
  // overflow still restores the terminal.
  fatal.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigaction(signal, &fatal, nullptr);
}

}  // namespace

void InstallSignalHandlers(void (*restoreTerminal)()) {
  gRestoreTerminal = restoreTerminal;
  gBreakRequested = 0;

  Save(SIGINT);
  struct sigaction interrupt {};
  interrupt.sa_handler = OnInterrupt;
  sigemptyset(&interrupt.sa_mask);
  // Restarted, so that curses' own reads and writes are not cut short; poll
  // still returns early.
  interrupt.sa_flags = SA_RESTART;
  sigaction(SIGINT, &interrupt, nullptr);

  for (int signal : kEndingSignals) {
    Save(signal);
    if (gSaved[signal].Action.sa_handler != SIG_IGN ||
        (gSaved[signal].Action.sa_flags & SA_SIGINFO)) {
      InstallFatal(signal);
    }
  }
  for (int signal : kCrashSignals) InstallFatal(signal);
  for (int signal : kCursesSignals) Save(signal);
}

void RestoreSignalHandlers() {
  for (int signal = 1; signal < NSIG; ++signal) {
    Saved& saved = gSaved[signal];
    if (!saved.Held) continue;
    sigaction(signal, &saved.Action, nullptr);
    saved.Held = false;
  }
  gRestoreTerminal = nullptr;
}

void RefuseSuspend() {
  Save(SIGTSTP);
  gSuspendRefused = 0;
  struct sigaction refuse {};
  refuse.sa_handler = OnRefusedSuspend;
  sigemptyset(&refuse.sa_mask);
  refuse.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &refuse, nullptr);
}

bool TakeRefusedSuspend() {
  if (!gSuspendRefused) return false;
  gSuspendRefused = 0;
  return true;
}

bool BreakRequested() {
  return gBreakRequested != 0;
}

bool TakeBreakRequest() {
  if (!gBreakRequested) return false;
  gBreakRequested = 0;
  return true;
}

}  // namespace sextaro
