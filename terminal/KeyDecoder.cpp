#include "terminal/KeyDecoder.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

#include <algorithm>
#include <charconv>
#include <iterator>

#include "console/Cp437.h"

namespace sextaro {

namespace {

constexpr char32_t kEscChar = 0x1B;
// No key sends a longer parameter text.
constexpr std::size_t kLongestParams = 16;

// Modifier bits, as in an xterm key parameter less one.
constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kCtrl = 4;
constexpr int kMeta = 8;

constexpr unsigned char kScanAltEsc = 1;
constexpr unsigned char kScanAltBackspace = 14;
constexpr unsigned char kScanAltEnter = 28;
constexpr unsigned char kScanAltTab = 165;
constexpr unsigned char kScanCtrlSpace = 3;

// A key's scan codes plain, with Shift, with Ctrl and with Alt; 0 where the
// PC keyboard has none.
struct Scans {
  unsigned char Plain, Shift, Ctrl, Alt;
};

constexpr Scans kUp{keys::kScanUp, keys::kScanUp, 141, 152};
constexpr Scans kDown{keys::kScanDown, keys::kScanDown, 145, 160};
constexpr Scans kLeft{keys::kScanLeft, keys::kScanLeft, keys::kScanCtrlLeft, 155};
constexpr Scans kRight{keys::kScanRight, keys::kScanRight, keys::kScanCtrlRight, 157};
constexpr Scans kHome{keys::kScanHome, keys::kScanHome, 119, 151};
constexpr Scans kEnd{keys::kScanEnd, keys::kScanEnd, keys::kScanCtrlEnd, 159};
constexpr Scans kPageUp{keys::kScanPageUp, keys::kScanPageUp, 132, 153};
constexpr Scans kPageDown{keys::kScanPageDown, keys::kScanPageDown, 118, 161};
constexpr Scans kIns{keys::kScanIns, keys::kScanIns, 146, 162};
constexpr Scans kDel{keys::kScanDel, keys::kScanDel, 147, 163};
constexpr Scans kCentre{76, 76, 143, 0};  // the keypad's 5
constexpr Scans kShiftTab{keys::kScanShiftTab, keys::kScanShiftTab, 0, 0};

// The keys of the extended terminfo names kUP5, kLFT3, ...: the part of the
// name after "k", and the key.
struct NamedKey {
  std::string_view Name;
  Scans Codes;
};
constexpr NamedKey kNamedKeys[] = {
    {"UP", kUp},   {"DN", kDown},    {"LFT", kLeft},     {"RIT", kRight}, {"HOM", kHome},
    {"END", kEnd}, {"PRV", kPageUp}, {"NXT", kPageDown}, {"IC", kIns},    {"DC", kDel},
};

// F1 to F12 (n counts from 1).
constexpr Scans FunctionKey(int n) {
  const auto at = [](int code) { return static_cast<unsigned char>(code); };
  if (n <= 10) {
    const int plain = keys::kScanF1 + n - 1;
    return {at(plain), at(plain + 25), at(plain + 35), at(plain + 45)};
  }
  const int plain = keys::kScanF11 + n - 11;
  return {at(plain), at(plain + 2), at(plain + 4), at(plain + 6)};
}

// A row of the tables below: what a sequence or a code ends in, the key it
// gives and the modifiers that its form adds (rxvt's ESC [ a is Shift-Up).
template <typename Ending>
struct TableKey {
  Ending From;
  Scans Codes;
  int Modifiers = 0;
};

// The row of `table` for `from`; null when it has none.
template <typename Ending, std::size_t N>
const TableKey<Ending>* Lookup(const TableKey<Ending> (&table)[N], Ending from) {
  const auto row = std::find_if(std::begin(table), std::end(table),
                                [from](const TableKey<Ending>& r) { return r.From == from; });
  return row == std::end(table) ? nullptr : row;
}

std::optional<Key> Pick(Scans scans, int modifiers) {
  unsigned char scan = scans.Plain;
  if (modifiers & kCtrl) {
    scan = (modifiers & kAlt) ? 0 : scans.Ctrl;  // Ctrl-Alt has no scan codes
  } else if (modifiers & kAlt) {
    scan = scans.Alt;
  } else if (modifiers & kShift) {
    scan = scans.Shift;
  }
  if (scan == 0) return std::nullopt;
  return keys::Extended(scan);
}

// The modifiers of an xterm parameter such as the 5 of ESC [ 1 ; 5 D; Meta
// counts as Alt. Nothing above 16, which no key sends.
std::optional<int> ModifiersOf(int param) {
  constexpr int kLargest = 1 + (kShift | kAlt | kCtrl | kMeta);
  if (param > kLargest) return std::nullopt;
  if (param < 2) return 0;
  const int bits = param - 1;
  return (bits & (kShift | kAlt | kCtrl)) | ((bits & kMeta) ? kAlt : 0);
}

// The parameters of a sequence, split at ";" (an empty one is 0); nothing when
// it holds a byte that no key sends.
std::optional<std::vector<int>> ParamsOf(std::string_view text) {
  std::vector<int> params;
  if (text.empty()) return params;
  for (;;) {
    const std::size_t end = std::min(text.find(';'), text.size());
    int value = 0;
    if (end > 0) {
      const char* last = text.data() + end;
      const auto [ptr, error] = std::from_chars(text.data(), last, value);
      if (error != std::errc{} || ptr != last) return std::nullopt;
    }
    params.push_back(value);
    if (end == text.size()) return params;
    text.remove_prefix(end + 1);
  }
}

// A key typed with Alt: its scan code, if the PC keyboard has one.
std::optional<Key> WithAlt(char32_t c) {
  constexpr std::string_view kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  constexpr unsigned char kRowStarts[] = {16, 30, 44};
  if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
  for (std::size_t row = 0; row < std::size(kRows) && c >= 'A' && c <= 'Z'; ++row) {
    const std::size_t at = kRows[row].find(static_cast<char>(c));
    if (at != std::string_view::npos) {
      return keys::Extended(static_cast<unsigned char>(kRowStarts[row] + at));
    }
  }
  struct Other {
    char32_t C;
    unsigned char Scan;
  };
  constexpr Other kOthers[] = {
      {'1', 120},
      {'2', 121},
      {'3', 122},
      {'4', 123},
      {'5', 124},
      {'6', 125},
      {'7', 126},
      {'8', 127},
      {'9', 128},
      {'0', 129},
      {'-', 130},
      {'=', 131},
      {'[', 26},
      {']', 27},
      {';', 39},
      {'\'', 40},
      {'`', 41},
      {'\\', 43},
      {',', 51},
      {'.', 52},
      {'/', 53},
      {'\r', kScanAltEnter},
      {'\n', kScanAltEnter},
      {'\t', kScanAltTab},
      {'\b', kScanAltBackspace},
      {0x7F, kScanAltBackspace},
  };
  for (const Other& other : kOthers) {
    if (other.C == c) return keys::Extended(other.Scan);
  }
  return std::nullopt;
}

// A character typed by itself.
std::optional<Key> FromChar(char32_t c) {
  switch (c) {
    case '\r':
    case '\n':
      return keys::Char(keys::kEnter);
    case '\b':
    case 0x7F:
      return keys::Char(keys::kBackspace);
    case '\t':
      return keys::Char(keys::kTab);
    case 0:
      return keys::Extended(kScanCtrlSpace);
    default:
      break;
  }
  // Ctrl and a letter is the letter's control code, as on the PC.
  if (c < 0x20) return keys::Char(static_cast<char>(c));
  if (const std::optional<unsigned char> code = UnicodeToCp437(c)) {
    return keys::Char(static_cast<char>(*code));
  }
  return std::nullopt;
}

// ESC [ number ~: the VT220's numbers. F1 to F12 are at 11-15, 17-21 and
// 23-24: the gaps are the VT220's.
constexpr TableKey<int> kNumberedKeys[] = {
    {1, kHome},
    {7, kHome},
    {2, kIns},
    {3, kDel},
    {4, kEnd},
    {8, kEnd},
    {5, kPageUp},
    {6, kPageDown},
    {11, FunctionKey(1)},
    {12, FunctionKey(2)},
    {13, FunctionKey(3)},
    {14, FunctionKey(4)},
    {15, FunctionKey(5)},
    {17, FunctionKey(6)},
    {18, FunctionKey(7)},
    {19, FunctionKey(8)},
    {20, FunctionKey(9)},
    {21, FunctionKey(10)},
    {23, FunctionKey(11)},
    {24, FunctionKey(12)},
};

// The finals of the numbered forms: "~", and rxvt's for Ctrl, Shift and both.
struct NumberedFinal {
  char32_t Final;
  int Modifiers;
};
constexpr NumberedFinal kNumberedFinals[] = {
    {'~', 0}, {'^', kCtrl}, {'$', kShift}, {'@', kCtrl | kShift}};

// ESC [ letter: xterm's cursor keys, keypad 5, PF1 to PF4 and Shift-Tab, and
// rxvt's Shift forms.
constexpr TableKey<char32_t> kLetteredKeys[] = {
    {'A', kUp},
    {'B', kDown},
    {'C', kRight},
    {'D', kLeft},
    {'H', kHome},
    {'F', kEnd},
    {'E', kCentre},
    {'G', kCentre},
    {'P', FunctionKey(1)},
    {'Q', FunctionKey(2)},
    {'R', FunctionKey(3)},
    {'S', FunctionKey(4)},
    {'Z', kShiftTab},
    {'a', kUp, kShift},
    {'b', kDown, kShift},
    {'c', kRight, kShift},
    {'d', kLeft, kShift},
};

// ESC O letter where it differs from ESC [: rxvt's Ctrl forms.
constexpr TableKey<char32_t> kSs3LetteredKeys[] = {
    {'a', kUp, kCtrl},
    {'b', kDown, kCtrl},
    {'c', kRight, kCtrl},
    {'d', kLeft, kCtrl},
};

// Adds the modifiers of an xterm parameter to `modifiers`; false when the
// parameter is none that a key sends.
bool AddModifiers(int param, int& modifiers) {
  const std::optional<int> more = ModifiersOf(param);
  if (more) modifiers |= *more;
  return more.has_value();
}

// ESC [ 1 ~, ESC [ 1 ; 5 ~ and rxvt's ESC [ 7 ^.
std::optional<Key> NumberedKey(const std::vector<int>& params, int modifiers) {
  if (params.empty() || params.size() > 2) return std::nullopt;
  if (params.size() > 1 && !AddModifiers(params[1], modifiers)) return std::nullopt;
  const TableKey<int>* key = Lookup(kNumberedKeys, params[0]);
  if (!key) return std::nullopt;
  return Pick(key->Codes, modifiers);
}

// ESC [ ... final: the VT220 forms (ESC [ 1 ~), xterm's (ESC [ 1 ; 5 D),
// rxvt's (ESC [ 7 ^, ESC [ a) and the Linux console's.
std::optional<Key> CsiKey(const std::vector<int>& params, char32_t final, int modifiers) {
  for (const NumberedFinal& numbered : kNumberedFinals) {
    if (numbered.Final == final) return NumberedKey(params, modifiers | numbered.Modifiers);
  }
  // ESC [ 1 ; 5 D, or an old xterm's ESC [ 5 D.
  if (params.size() > 2) return std::nullopt;
  if (!params.empty() && !AddModifiers(params.back(), modifiers)) return std::nullopt;
  const TableKey<char32_t>* key = Lookup(kLetteredKeys, final);
  if (!key) return std::nullopt;
  return Pick(key->Codes, modifiers | key->Modifiers);
}

// ESC O final: the application-mode cursor keys, PF1 to PF4, rxvt's Ctrl
// forms (ESC O d) and the application keypad.
std::optional<Key> Ss3Key(char32_t final, int modifiers) {
  if (const TableKey<char32_t>* key = Lookup(kSs3LetteredKeys, final)) {
    return Pick(key->Codes, modifiers | key->Modifiers);
  }
  if (final == 'M') return keys::Char(keys::kEnter);
  if (final == 'X') return keys::Char('=');
  // The keypad's * + , - . / and 0 to 9 are ESC O j to ESC O y.
  constexpr std::string_view kKeypad = "*+,-./0123456789";
  if (final >= 'j' && final <= 'y') return keys::Char(kKeypad[final - 'j']);
  return CsiKey({}, final, modifiers);
}

// The keys of curses's own codes. The VT220's keypad has Find and Select
// where the PC has Home and End, and terminfo names ESC [ 1 ~ and ESC [ 4 ~
// so for the terminals that follow it (vt220, rxvt, gnome).
constexpr TableKey<int> kCodeKeys[] = {
    {KEY_UP, kUp},
    {KEY_DOWN, kDown},
    {KEY_LEFT, kLeft},
    {KEY_RIGHT, kRight},
    {KEY_HOME, kHome},
    {KEY_A1, kHome},
    {KEY_FIND, kHome},
    {KEY_END, kEnd},
    {KEY_C1, kEnd},
    {KEY_SELECT, kEnd},
    {KEY_PPAGE, kPageUp},
    {KEY_A3, kPageUp},
    {KEY_NPAGE, kPageDown},
    {KEY_C3, kPageDown},
    {KEY_IC, kIns},
    {KEY_DC, kDel},
    {KEY_B2, kCentre},
    {KEY_BEG, kCentre},
    {KEY_BTAB, kShiftTab},
    // The shifted keys of the standard names.
    {KEY_SR, kUp, kShift},
    {KEY_SF, kDown, kShift},
    {KEY_SLEFT, kLeft, kShift},
    {KEY_SRIGHT, kRight, kShift},
    {KEY_SHOME, kHome, kShift},
    {KEY_SEND, kEnd, kShift},
    {KEY_SPREVIOUS, kPageUp, kShift},
    {KEY_SNEXT, kPageDown, kShift},
    {KEY_SIC, kIns, kShift},
    {KEY_SDC, kDel, kShift},
};

// The key, if any, or else a note that the input was dropped.
void Emit(const std::optional<Key>& key, KeyDecoder::Decoded& out) {
  if (key) {
    out.Keys.push_back(*key);
  } else {
    out.Dropped = true;
  }
}

}  // namespace

KeyDecoder::Decoded KeyDecoder::Char(char32_t c) {
  Decoded out;
  Step(c, out);
  return out;
}

KeyDecoder::Decoded KeyDecoder::Code(int code) {
  Decoded out;
  // Esc and then a key that curses recognised is that key with Alt; a code
  // inside a sequence ends it unfinished.
  const bool alt = state_ == State::Escape;
  if (state_ != State::Idle && !alt) out.Dropped = true;
  Reset();
  Emit(FromCode(code, alt), out);
  return out;
}

KeyDecoder::Decoded KeyDecoder::Timeout() {
  Decoded out;
  std::optional<Key> key;
  switch (state_) {
    case State::Idle:
      return out;
    case State::Escape:
      key = alt_ ? keys::Extended(kScanAltEsc) : keys::Char(keys::kEsc);
      break;
    case State::Csi:
      // Alt-[ and Alt-O start sequences; with nothing after them they are
      // those keys.
      if (params_.empty() && !alt_ && !noKey_) key = WithAlt('[');
      break;
    case State::Ss3:
      if (params_.empty() && !alt_) key = WithAlt('O');
      break;
    case State::LinuxFunction:
      break;
  }
  Reset();
  Emit(key, out);
  return out;
}

bool KeyDecoder::BindCapability(int code, std::string_view name) {
  if (!name.starts_with('k')) return false;
  name.remove_prefix(1);
  // kLFT is Shift-Left; kLFT3 to kLFT8 carry xterm's modifier parameter.
  int modifiers = kShift;
  if (!name.empty() && name.back() >= '2' && name.back() <= '8') {
    modifiers = *ModifiersOf(name.back() - '0');
    name.remove_suffix(1);
  }
  for (std::size_t i = 0; i < std::size(kNamedKeys); ++i) {
    if (kNamedKeys[i].Name == name) {
      bound_[code] = Binding{static_cast<int>(i), modifiers};
      return true;
    }
  }
  return false;
}

void KeyDecoder::Reset() {
  state_ = State::Idle;
  alt_ = false;
  noKey_ = false;
  params_.clear();
}

void KeyDecoder::Step(char32_t c, Decoded& out) {
  switch (state_) {
    case State::Idle:
      return StepIdle(c, out);
    case State::Escape:
      return StepEscape(c, out);
    case State::Csi:
    case State::Ss3:
      return StepSequence(c, out);
    case State::LinuxFunction:
      return StepLinuxFunction(c, out);
  }
}

void KeyDecoder::StepIdle(char32_t c, Decoded& out) {
  if (c == kEscChar) {
    state_ = State::Escape;
  } else {
    Emit(FromChar(c), out);
  }
}

void KeyDecoder::StepEscape(char32_t c, Decoded& out) {
  if (c == '[') {
    state_ = State::Csi;
  } else if (c == 'O') {
    state_ = State::Ss3;
  } else if (c == kEscChar && !alt_) {
    alt_ = true;  // Esc before a sequence: its key with Alt
  } else if (alt_) {
    // Esc Esc and no sequence: Alt-Esc, then the character by itself.
    Reset();
    out.Keys.push_back(keys::Extended(kScanAltEsc));
    Step(c, out);
  } else {
    Reset();
    Emit(WithAlt(c), out);
  }
}

void KeyDecoder::StepSequence(char32_t c, Decoded& out) {
  if (state_ == State::Csi && params_.empty() && c == '[') {
    state_ = State::LinuxFunction;
  } else if (c >= 0x20 && c <= 0x3F && c != '$') {
    // A parameter or intermediate byte ("$" ends rxvt's Shift forms).
    if (params_.size() < kLongestParams) {
      params_.push_back(static_cast<char>(c));
    } else {
      noKey_ = true;  // longer than any key's: swallowed up to its end
    }
  } else if ((c >= 0x40 && c <= 0x7E) || c == '$') {
    Emit(FinishSequence(c), out);
    Reset();
  } else {
    // Not part of a sequence: what came so far is dropped, the character
    // counts by itself.
    Reset();
    out.Dropped = true;
    Step(c, out);
  }
}

void KeyDecoder::StepLinuxFunction(char32_t c, Decoded& out) {
  // The Linux console's F1 to F5: ESC [ [ A to ESC [ [ E.
  const int modifiers = alt_ ? kAlt : 0;
  Reset();
  if (c >= 'A' && c <= 'E') {
    Emit(Pick(FunctionKey(static_cast<int>(c - 'A') + 1), modifiers), out);
  } else if (c >= 0x20 && c <= 0x3F) {
    // No such key, but a sequence: swallowed up to its final byte.
    state_ = State::Csi;
    params_.push_back(static_cast<char>(c));
    noKey_ = true;
  } else {
    out.Dropped = true;
    if (c < 0x40 || c > 0x7E) Step(c, out);
  }
}

std::optional<Key> KeyDecoder::FinishSequence(char32_t final) const {
  const std::optional<std::vector<int>> params = ParamsOf(params_);
  if (!params || noKey_) return std::nullopt;
  const int modifiers = alt_ ? kAlt : 0;
  if (state_ == State::Ss3) {
    if (params->empty()) return Ss3Key(final, modifiers);
    // ESC O 5 D (an old xterm's Ctrl-Left) carries the modifier alone, and
    // only the cursor and function keys, ended by a capital, take one.
    if (params->size() > 1 || final < 'A' || final > 'Z') return std::nullopt;
    return CsiKey(*params, final, modifiers);
  }
  return CsiKey(*params, final, modifiers);
}

std::optional<Key> KeyDecoder::FromCode(int code, bool alt) const {
  const int modifiers = alt ? kAlt : 0;
  if (auto bound = bound_.find(code); bound != bound_.end()) {
    return Pick(kNamedKeys[bound->second.Key].Codes, bound->second.Modifiers | modifiers);
  }
  // xterm numbers its modified function keys on from F12: F13 is Shift-F1,
  // F25 Ctrl-F1, F37 Ctrl-Shift-F1, F49 Alt-F1.
  if (code >= KEY_F(1) && code <= KEY_F(60)) {
    const int n = code - KEY_F(1);
    constexpr int kModifiersOfDozen[] = {0, kShift, kCtrl, kCtrl | kShift, kAlt};
    return Pick(FunctionKey(n % 12 + 1), kModifiersOfDozen[n / 12] | modifiers);
  }
  if (code == KEY_ENTER) return alt ? WithAlt('\r') : keys::Char(keys::kEnter);
  if (code == KEY_BACKSPACE) return alt ? WithAlt('\b') : keys::Char(keys::kBackspace);
  const TableKey<int>* key = Lookup(kCodeKeys, code);
  if (!key) return std::nullopt;
  return Pick(key->Codes, modifiers | key->Modifiers);
}

}  // namespace sextaro
