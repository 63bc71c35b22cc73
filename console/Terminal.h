// The keyboard, the clock and the presentation of the screen, behind one small
// interface: the ncurses backend implements it for a real terminal, a scripted
// one for the tests.
#pragma once

#include <limits>
#include <optional>
#include <string>

namespace sextaro {

class Screen;

// A key as the key buffer holds it: one character (a code page 437 byte), or
// for a key without a character the code 0 followed by the key's scan code.
using Key = std::string;

namespace keys {
inline constexpr char kEnter = '\r';
inline constexpr char kBackspace = '\b';
inline constexpr char kTab = '\t';
inline constexpr char kEsc = '\x1B';

inline constexpr unsigned char kScanShiftTab = 15;
inline constexpr unsigned char kScanF1 = 59;  // to F10 at 68
inline constexpr unsigned char kScanHome = 71;
inline constexpr unsigned char kScanUp = 72;
inline constexpr unsigned char kScanPageUp = 73;
inline constexpr unsigned char kScanLeft = 75;
inline constexpr unsigned char kScanRight = 77;
inline constexpr unsigned char kScanEnd = 79;
inline constexpr unsigned char kScanDown = 80;
inline constexpr unsigned char kScanPageDown = 81;
inline constexpr unsigned char kScanIns = 82;
inline constexpr unsigned char kScanDel = 83;
inline constexpr unsigned char kScanCtrlLeft = 115;
inline constexpr unsigned char kScanCtrlRight = 116;
inline constexpr unsigned char kScanCtrlEnd = 117;
inline constexpr unsigned char kScanF11 = 133;
inline constexpr unsigned char kScanF12 = 134;

inline Key Extended(unsigned char scan) {
  return Key{'\0', static_cast<char>(scan)};
}
inline Key Char(char c) {
  return Key(1, c);
}
inline bool IsExtended(const Key& key) {
  return key.size() == 2 && key[0] == '\0';
}
}  // namespace keys

inline constexpr double kWaitForever = std::numeric_limits<double>::infinity();

// Thrown by a backend when its terminal has gone away (end of input).
struct TerminalGone {};

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Waits up to timeoutSeconds (0: not at all, kWaitForever: without limit)
  // for a key and takes it. Returns nothing on timeout or when a break request
  // arrives. Blocks; never spins.
  virtual std::optional<Key> ReadKey(double timeoutSeconds) = 0;
  // Sleeps, leaving typed keys in the buffer; returns early on a break request.
  virtual void Sleep(double seconds) = 0;
  // True once for each Ctrl-Break (or Ctrl-C) since the last call.
  virtual bool TakeBreakRequest() = 0;
  // Seconds on a clock that never goes back and never restarts.
  virtual double MonotonicSeconds() = 0;
  virtual void Beep() = 0;
  // Shows the screen model as it stands now.
  virtual void Present(const Screen& screen) = 0;
};

}  // namespace sextaro
