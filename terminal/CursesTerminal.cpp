#include "terminal/CursesTerminal.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <langinfo.h>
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
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include "console/Cp437.h"
#include "console/Screen.h"

namespace sextaro {

namespace {

// How long one wait for input or one slice of a sleep lasts at most: the
// longest delay before a break request that raced with the wait is seen.
constexpr double kWaitSliceSeconds = 0.2;
constexpr double kSleepSliceSeconds = 0.05;
constexpr int kEscDelayMs = 25;

constexpr int kSignalsThatRestore[] = {SIGTERM, SIGHUP, SIGQUIT};
// Restored only where nothing else (a sanitizer) already handles them.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGABRT};

volatile std::sig_atomic_t gBreakRequested = 0;
volatile std::sig_atomic_t gCursesActive = 0;

SCREEN* gCursesScreen = nullptr;
// The curses character of every code page 437 byte.
std::array<cchar_t, 256> gGlyphs{};

struct sigaction gOldInterrupt {};

// The single way out of curses mode, from the destructor and the handlers.
void LeaveCurses() {
  if (!gCursesActive) return;
  gCursesActive = 0;
  curs_set(1);
  endwin();
}

extern "C" void OnInterrupt(int) {
  gBreakRequested = 1;
}

// SA_RESETHAND has put the default action back; the signal raised again takes
// it as soon as this handler returns.
extern "C" void OnFatalSignal(int signal) {
  LeaveCurses();
  std::raise(signal);
}

void InstallHandlers() {
  struct sigaction interrupt {};
  interrupt.sa_handler = OnInterrupt;
  sigemptyset(&interrupt.sa_mask);
  // Restarted, so that curses' own reads and writes are not cut short; poll
  // and nanosleep still return early.
  interrupt.sa_flags = SA_RESTART;
  sigaction(SIGINT, &interrupt, &gOldInterrupt);

  struct sigaction restore {};
  restore.sa_handler = OnFatalSignal;
  sigemptyset(&restore.sa_mask);
  restore.sa_flags = SA_RESETHAND;
  for (int signal : kSignalsThatRestore) sigaction(signal, &restore, nullptr);
  for (int signal : kCrashSignals) {
    struct sigaction old {};
    sigaction(signal, nullptr, &old);
    if (old.sa_handler == SIG_DFL) sigaction(signal, &restore, nullptr);
  }
}

bool LocaleIsUtf8() {
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

void BuildGlyphs(bool utf8) {
  for (int code = 0; code < 256; ++code) {
    const char32_t unicode = Cp437ToUnicode(static_cast<unsigned char>(code));
    wchar_t text[2] = {static_cast<wchar_t>(unicode), L'\0'};
    if (!utf8 && unicode > 0x7E) {
      // A terminal without UTF-8 gets the line-drawing set's degree sign and
      // a stand-in for every other glyph.
      if (unicode == U'\u00B0') {
        gGlyphs[code] = *WACS_DEGREE;
        continue;
      }
      text[0] = L'?';
    }
    setcchar(&gGlyphs[code], text, A_NORMAL, 0, nullptr);
  }
}

bool TooSmall() {
  return LINES < kScreenRows || COLS < kScreenColumns;
}

// A terminal key code for an extended key name of terminfo, or for xterm's
// sequence when the terminal description lacks it.
int ExtendedKeyCode(const char* capability, const char* xtermSequence) {
  const char* sequence = tigetstr(capability);
  if (sequence != nullptr && sequence != reinterpret_cast<char*>(-1)) {
    const int code = key_defined(sequence);
    if (code > 0) return code;
  }
  const int known = key_defined(xtermSequence);
  if (known > 0) return known;
  if (known < 0) return 0;  // clashes with a prefix of another key
  for (int code = KEY_MAX + 0x100; code < KEY_MAX + 0x200; ++code) {
    if (keybound(code, 0) != nullptr) continue;
    return define_key(xtermSequence, code) == OK ? code : 0;
  }
  return 0;
}

}  // namespace

bool StdioAreTerminals() {
  return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

CursesTerminal::CursesTerminal() {
  std::setlocale(LC_ALL, "");
  utf8_ = LocaleIsUtf8();
  // Before curses starts, so that it leaves SIGINT and SIGTERM to us; it
  // takes SIGTSTP and SIGWINCH for itself.
  InstallHandlers();
  gCursesScreen = newterm(nullptr, stdout, stdin);
  if (gCursesScreen == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot drive this terminal (TERM=") + (term ? term : "") +
                             ")");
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
  curs_set(1);
  BuildGlyphs(utf8_);
  DefineCtrlKeys();
}

CursesTerminal::~CursesTerminal() {
  LeaveCurses();
  if (gCursesScreen != nullptr) {
    delscreen(gCursesScreen);
    gCursesScreen = nullptr;
  }
  sigaction(SIGINT, &gOldInterrupt, nullptr);
}

void CursesTerminal::DefineCtrlKeys() {
  ctrlLeftCode_ = ExtendedKeyCode("kLFT5", "\033[1;5D");
  ctrlRightCode_ = ExtendedKeyCode("kRIT5", "\033[1;5C");
  ctrlEndCode_ = ExtendedKeyCode("kEND5", "\033[1;5F");
}

std::optional<Key> CursesTerminal::ReadKey(double timeoutSeconds) {
  Redraw(false);
  const double deadline = MonotonicSeconds() + timeoutSeconds;
  for (;;) {
    if (gBreakRequested) return std::nullopt;
    if (auto key = PollKey()) return key;
    const double left = deadline - MonotonicSeconds();
    if (!(left > 0)) return std::nullopt;
    WaitForInput(std::min(left, kWaitSliceSeconds));
  }
}

std::optional<Key> CursesTerminal::PollKey() {
  for (;;) {
    wint_t ch = 0;
    const int kind = wget_wch(stdscr, &ch);
    if (kind == ERR) return std::nullopt;
    if (kind == KEY_CODE_YES) {
      const int code = static_cast<int>(ch);
      if (code == KEY_RESIZE) {
        repaintTerminal_ = true;
        Redraw(true);
        continue;
      }
      if (code == ctrlLeftCode_ && code != 0) return keys::Extended(keys::kScanCtrlLeft);
      if (code == ctrlRightCode_ && code != 0) return keys::Extended(keys::kScanCtrlRight);
      if (code == ctrlEndCode_ && code != 0) return keys::Extended(keys::kScanCtrlEnd);
      switch (code) {
        case KEY_LEFT:
          return keys::Extended(keys::kScanLeft);
        case KEY_RIGHT:
          return keys::Extended(keys::kScanRight);
        case KEY_UP:
          return keys::Extended(keys::kScanUp);
        case KEY_DOWN:
          return keys::Extended(keys::kScanDown);
        case KEY_HOME:
          return keys::Extended(keys::kScanHome);
        case KEY_END:
          return keys::Extended(keys::kScanEnd);
        case KEY_IC:
          return keys::Extended(keys::kScanIns);
        case KEY_DC:
          return keys::Extended(keys::kScanDel);
        case KEY_BACKSPACE:
          return keys::Char(keys::kBackspace);
        case KEY_ENTER:
          return keys::Char(keys::kEnter);
        default:
          break;  // keys the program has no use for
      }
    } else {
      switch (ch) {
        case L'\r':
        case L'\n':
          return keys::Char(keys::kEnter);
        case 127:
        case 8:
          return keys::Char(keys::kBackspace);
        case L'\t':
          return keys::Char(keys::kTab);
        case 27:
          return keys::Char(keys::kEsc);
        default:
          if (auto code = UnicodeToCp437(static_cast<char32_t>(ch))) {
            return keys::Char(static_cast<char>(*code));
          }
      }
    }
    // A key without a code page 437 character, or one that means nothing here.
    beep();
  }
}

void CursesTerminal::WaitForInput(double seconds) {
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

void CursesTerminal::Sleep(double seconds) {
  Redraw(false);
  const double deadline = MonotonicSeconds() + seconds;
  while (!gBreakRequested) {
    const double left = deadline - MonotonicSeconds();
    if (!(left > 0)) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(std::min(left, kSleepSliceSeconds)));
  }
}

bool CursesTerminal::TakeBreakRequest() {
  if (!gBreakRequested) return false;
  gBreakRequested = 0;
  return true;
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
  Redraw(false);
}

void CursesTerminal::WaitUntilLargeEnough() {
  while (TooSmall() && !gBreakRequested) {
    const std::string notice = "SEXTARO needs an 80x25 terminal (now " + std::to_string(COLS) +
                               "x" + std::to_string(LINES) + ")";
    werase(stdscr);
    mvwaddnstr(stdscr, 0, 0, notice.c_str(), COLS);
    wnoutrefresh(stdscr);
    doupdate();
    // Keys typed meanwhile are dropped; only a resize matters.
    bool resized = false;
    while (!resized && !gBreakRequested) {
      wint_t ch = 0;
      const int kind = wget_wch(stdscr, &ch);
      if (kind == KEY_CODE_YES && static_cast<int>(ch) == KEY_RESIZE) {
        resized = true;
      } else if (kind == ERR) {
        WaitForInput(kWaitSliceSeconds);
      }
    }
  }
  repaintTerminal_ = true;
}

void CursesTerminal::Redraw(bool force) {
  if (shown_ == nullptr) return;
  if (TooSmall()) {
    WaitUntilLargeEnough();
    if (TooSmall()) return;
  }
  if (!force && !needsFullRedraw_ && !repaintTerminal_ &&
      shown_->Generation() == shownGeneration_) {
    return;
  }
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
