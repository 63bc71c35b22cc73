// The real terminal behind the Terminal interface, on ncursesw. This is the
// one place that touches curses and the terminal modes.
//
// The 80x25 screen model is shown at the top-left of the terminal; a smaller
// terminal shows a one-line notice and the program waits until it is large
// enough. Ctrl-C (SIGINT) is the break request; SIGTSTP/SIGCONT and SIGWINCH
// are left to ncurses. The terminal is restored by the destructor, and by the
// handler of SIGTERM, SIGHUP and SIGQUIT before the signal is raised again.
#pragma once

#include <cstdint>
#include <optional>

#include "console/Terminal.h"

namespace sextaro {

// Whether standard input and output are both terminals.
bool StdioAreTerminals();

class CursesTerminal : public Terminal {
 public:
  // Enters curses mode on standard input and output; throws
  // std::runtime_error when the terminal cannot be used.
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  std::optional<Key> ReadKey(double timeoutSeconds) override;
  void Sleep(double seconds) override;
  bool TakeBreakRequest() override;
  double MonotonicSeconds() override;
  void Beep() override;
  void Present(const Screen& screen) override;

 private:
  // A key from ncurses if one is ready, else nothing; resizes are handled here.
  std::optional<Key> PollKey();
  // Waits up to seconds for input on the terminal; throws TerminalGone when
  // it has hung up.
  void WaitForInput(double seconds);
  // Shows the notice and takes input until the terminal holds 80x25 again or
  // a break request is waiting.
  void WaitUntilLargeEnough();
  // Copies the last presented screen into curses if it changed, or always
  // when forced, and lets ncurses send the differences.
  void Redraw(bool force);
  void DefineCtrlKeys();

  const Screen* shown_ = nullptr;
  std::uint64_t shownGeneration_ = 0;
  bool needsFullRedraw_ = true;
  // Set by a resize: the terminal may show anything, so all of it is repainted.
  bool repaintTerminal_ = false;
  bool utf8_ = true;
  int ctrlLeftCode_ = 0;
  int ctrlRightCode_ = 0;
  int ctrlEndCode_ = 0;
};

}  // namespace sextaro
