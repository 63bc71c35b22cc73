#include "terminal/CursesTerminal.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "console/Screen.h"
#include "terminal/Glyphs.h"
#include "terminal/JobControl.h"
#include "terminal/SignalHandlers.h"

// Last: it defines a macro for every terminfo capability name.
#include <term.h>

namespace sextaro {

namespace {

// How long one wait for input lasts at most: the longest delay before a break
// request that raced with the wait is seen.
constexpr double kWaitSliceSeconds = 0.2;
constexpr int kEscDelayMs = 25;

// The cursor and editing keys whose modified forms terminfo names kLFT5 and
// the like; the names without a digit are their Shift forms.
constexpr const char* kModifiedKeyNames[] = {"UP",  "DN",  "LFT", "RIT", "HOM",
                                             "END", "PRV", "NXT", "IC",  "DC"};
constexpr const char* kModifierDigits[] = {"", "2", "3", "4", "5", "6", "7", "8"};

volatile std::sig_atomic_t gCursesActive = 0;

SCREEN* gCursesScreen = nullptr;
// The curses character of every code page 437 byte.
std::array<cchar_t, 256> gGlyphs{};

// The single way out of curses mode, from the destructor and the handlers.
void LeaveCurses() {
  if (!gCursesActive) return;
  gCursesActive = 0;
  curs_set(1);
  endwin();
}

std::string TermText() {
  const char* term = std::getenv("TERM");
  return term != nullptr ? std::string("TERM=") + term : std::string("TERM not set");
}

bool HasString(const char* capability) {
  const char* value = tigetstr(capability);
  return value != nullptr && value != reinterpret_cast<char*>(-1);
}

// A terminal without a description, or one that cannot place the cursor (a
// dumb terminal, a printer), cannot show the screen.
void CheckTerminalCanShowTheScreen() {
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
    throw std::runtime_error("no description of this terminal (" + TermText() + ")");
  }
  const bool addressable = HasString("cup");
  del_curterm(cur_term);
  if (!addressable) {
    throw std::runtime_error("this terminal cannot place the cursor (" + TermText() + ")");
  }
}

void BuildGlyphs() {
  for (int code = 0; code < 256; ++code) {
    const wchar_t text[2] = {ShownGlyph(static_cast<unsigned char>(code)), L'\0'};
    setcchar(&gGlyphs[code], text, A_NORMAL, 0, nullptr);
  }
}

bool TooSmall() {
  return LINES < kScreenRows || COLS < kScreenColumns;
}

}  // namespace

bool StdioAreTerminals() {
  return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

CursesTerminal::CursesTerminal() {
  ChooseCharacterSet();
  CheckTerminalCanShowTheScreen();
  // Before curses starts, so that it leaves SIGINT and SIGTERM to us; it
  // takes SIGTSTP and SIGWINCH for itself.
  InstallSignalHandlers(LeaveCurses);
  if (!CtrlZCanStopTheProgram()) RefuseSuspend();
  gCursesScreen = newterm(nullptr, stdout, stdin);
  if (gCursesScreen == nullptr) {
    RestoreSignalHandlers();
    throw std::runtime_error("cannot drive this terminal (" + TermText() + ")");
  }
  gCursesActive = 1;
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  idlok(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscDelayMs);
  escapeDelaySeconds_ = get_escdelay() / 1000.0;
  curs_set(1);
  BuildGlyphs();
  BindModifiedKeys();
}

CursesTerminal::~CursesTerminal() {
  LeaveCurses();
  if (gCursesScreen != nullptr) {
    delscreen(gCursesScreen);
    gCursesScreen = nullptr;
  }
  RestoreSignalHandlers();
}

void CursesTerminal::BindModifiedKeys() {
  for (const char* key : kModifiedKeyNames) {
    for (const char* digit : kModifierDigits) {
      const std::string name = std::string("k") + key + digit;
      if (!HasString(name.c_str())) continue;
      const int code = key_defined(tigetstr(name.c_str()));
      if (code > 0) decoder_.BindCapability(code, name);
    }
  }
}

std::optional<Key> CursesTerminal::ReadKey(double timeoutSeconds) {
  const double deadline = MonotonicSeconds() + timeoutSeconds;
  for (;;) {
    Redraw();
    if (BreakRequested()) return std::nullopt;
    TakeInput();
    if (!keys_.empty()) {
      Key key = std::move(keys_.front());
      keys_.pop_front();
      return key;
    }
    const double left = deadline - MonotonicSeconds();
    if (!(left > 0)) return std::nullopt;
    WaitForInput(left);
  }
}

void CursesTerminal::Sleep(double seconds) {
  const double deadline = MonotonicSeconds() + seconds;
  for (;;) {
    Redraw();
    if (BreakRequested()) return;
    // Keys typed meanwhile go to the buffer, where they stay.
    TakeInput();
    const double left = deadline - MonotonicSeconds();
    if (!(left > 0)) return;
    WaitForInput(left);
  }
}

void CursesTerminal::TakeInput() {
  // Ctrl-Z without job control: the key has no meaning here.
  if (TakeRefusedSuspend()) beep();
  for (;;) {
    wint_t ch = 0;
    const int kind = wget_wch(stdscr, &ch);
    if (kind == ERR) break;
    lastInputSeconds_ = MonotonicSeconds();
    if (kind == KEY_CODE_YES && static_cast<int>(ch) == KEY_RESIZE) {
      repaintTerminal_ = true;
    } else if (kind == KEY_CODE_YES) {
      Accept(decoder_.Code(static_cast<int>(ch)));
    } else {
      Accept(decoder_.Char(static_cast<char32_t>(ch)));
    }
  }
  if (decoder_.Pending() && MonotonicSeconds() - lastInputSeconds_ >= escapeDelaySeconds_) {
    Accept(decoder_.Timeout());
  }
}

void CursesTerminal::Accept(const KeyDecoder::Decoded& decoded) {
  keys_.insert(keys_.end(), decoded.Keys.begin(), decoded.Keys.end());
  // A sequence that is no key, or a character without a code page 437 byte.
  if (decoded.Dropped) beep();
}

void CursesTerminal::WaitForInput(double seconds) {
  seconds = std::min(seconds, kWaitSliceSeconds);
  if (decoder_.Pending()) {
    seconds = std::min(seconds, lastInputSeconds_ + escapeDelaySeconds_ - MonotonicSeconds());
  }
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ms = std::max(1, static_cast<int>(std::ceil(seconds * 1000)));
  const int ready = poll(&input, 1, ms);
  if (ready < 0) {
    if (errno == EINTR) return;  // a signal: the caller looks at the flags
    throw TerminalGone{};
  }
  if (ready == 0) return;
  if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) throw TerminalGone{};
  // Readable with nothing to read is the end of input.
  int waiting = 0;
  if (ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting == 0) throw TerminalGone{};
}

bool CursesTerminal::TakeBreakRequest() {
  return sextaro::TakeBreakRequest();
}

double CursesTerminal::MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void CursesTerminal::Beep() {
  beep();
}

void CursesTerminal::Present(const Screen& screen) {
  if (shown_ != &screen) needsFullRedraw_ = true;
  shown_ = &screen;
  Redraw();
}

void CursesTerminal::WaitUntilLargeEnough() {
  while (TooSmall()) {
    const std::string notice = "SEXTARO needs an 80x25 terminal (now " + std::to_string(COLS) +
                               "x" + std::to_string(LINES) + ")";
    werase(stdscr);
    mvwaddnstr(stdscr, 0, 0, notice.c_str(), COLS);
    wnoutrefresh(stdscr);
    doupdate();
    repaintTerminal_ = false;
    while (!repaintTerminal_) {
      WaitForInput(kWaitSliceSeconds);
      TakeInput();
    }
  }
}

void CursesTerminal::Redraw() {
  if (shown_ == nullptr) return;
  if (TooSmall()) WaitUntilLargeEnough();
  if (!needsFullRedraw_ && !repaintTerminal_ && shown_->Generation() == shownGeneration_) return;
  // Everything beyond the 80x25 corner stays blank.
  if (needsFullRedraw_ || repaintTerminal_) werase(stdscr);
  if (repaintTerminal_) clearok(stdscr, TRUE);
  std::array<cchar_t, kScreenColumns> line{};
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      line[column - 1] = gGlyphs[shown_->Cell(row, column)];
    }
    mvwadd_wchnstr(stdscr, row - 1, 0, line.data(), kScreenColumns);
  }
  // The pending wrap in column 81 shows in column 80.
  wmove(stdscr, shown_->CursorRow() - 1, std::min(shown_->CursorColumn(), kScreenColumns) - 1);
  wnoutrefresh(stdscr);
  doupdate();
  shownGeneration_ = shown_->Generation();
  needsFullRedraw_ = false;
  repaintTerminal_ = false;
}

}  // namespace sextaro
