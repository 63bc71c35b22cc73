// The real terminal behind the Terminal interface, on ncursesw. This is the
// one place that touches curses and the terminal modes.
//
// The 80x25 screen model is shown at the top-left of the terminal; a smaller
// terminal shows a one-line notice and the program waits until it is large
// enough, while typed keys still go to the key buffer and a break request is
// kept for when the screen shows again. Ctrl-C (SIGINT) is the break request;
// SIGTSTP/SIGCONT and SIGWINCH are left to ncurses, but for a Ctrl-Z that
// cannot stop the program (no job control), which beeps. The terminal is restored
// by the destructor and by the handlers of the signals that end the program.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "console/Terminal.h"
#include "terminal/KeyDecoder.h"

namespace sextaro {

// Whether standard input and output are both terminals.
bool StdioAreTerminals();

class CursesTerminal : public Terminal {
 public:
  // Enters curses mode on standard input and output; throws
  // std::runtime_error, having changed nothing, when the terminal has no
  // description or cannot place the cursor.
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
  // Moves everything curses has read into the key buffer, and ends a lone
  // Esc or a broken sequence once the escape delay has passed.
  void TakeInput();
  void Accept(const KeyDecoder::Decoded& decoded);
  // Waits up to seconds for input, less while the decoder waits for the rest
  // of a sequence; throws TerminalGone when the terminal has hung up.
  void WaitForInput(double seconds);
  // Shows the notice and takes input until the terminal holds 80x25 again.
  void WaitUntilLargeEnough();
  // Copies the last presented screen into curses if it changed, and lets
  // ncurses send the differences.
  void Redraw();
  void BindModifiedKeys();

  const Screen* shown_ = nullptr;
  std::uint64_t shownGeneration_ = 0;
  bool needsFullRedraw_ = true;
  // Set by a resize: the terminal may show anything, so all of it is repainted.
  bool repaintTerminal_ = false;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  double lastInputSeconds_ = 0;
  double escapeDelaySeconds_ = 0;
};

}  // namespace sextaro
