#include "tests/soak/RandomEntries.h"

namespace sextaro::testing {

namespace {

constexpr char kCtrlC = '\x03';

// Printable ASCII without the letters that could spell INF or NAN.
constexpr std::string_view kSafeChars =
    " !\"#$%&'()*+,-./0123456789:;<=>?@BCDEGHJKLMOPQRSTUVWXYZ[\\]^_`bcdeghjklmopqrstuvwxyz{|}~";

// "I" becomes "J" and every "N" after the first becomes "M", in either case.
void Tame(std::vector<Key>& keys) {
  // The flag spans the whole line, not one word: "NAN" becomes "NAM", and in "N,n" the second
  // letter becomes "m".
  bool seenN = false;
  for (Key& key : keys) {
    // Longer keys are extended ones; their bytes are a scan code, not text, and changing them
    // would make another key.
    if (key.size() != 1) continue;
    char& c = key[0];
    if (c == 'I' || c == 'i') c = static_cast<char>(c + 1);
    if (c == 'N' || c == 'n') {
      if (seenN) c = static_cast<char>(c - 1);
      seenN = true;
    }
  }
}

}  // namespace

// Leading zeros are allowed, and a count of 0 gives an empty string, which callers use to end a
// number in a bare point.
std::string RandomEntries::Digits(int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + Below(10));
  return digits;
}

std::vector<Key> RandomEntries::MenuChoice() {
  static const char* const kOdd[] = {"0",   "-3",    "10",     "1000", "9.5", "0.5",   "1E300",
                                     "-0",  "1.5",   "2.5",    "3.5",  "6.5", "7.5",   "8.5",
                                     "8.6", "9.4",   "1.49",   "X",    "1,5", "\"7\"", "&H2",
                                     "4%",  "5.0E0", "1D-300", "&O3",  "2#"};
  // The limits are cumulative: 3 in 100 choose exit, 10 enter an empty line, 10 an odd text, 3 any
  // line, and the remaining 74 a real workflow. Raising the share of "9" would end runs sooner.
  const std::uint64_t roll = Below(100);
  if (roll < 3) return Typed("9");
  if (roll < 13) return Typed("");
  if (roll < 23) return Typed(Pick(kOdd));
  if (roll < 26) return AnyLine();
  // Most choices run a workflow; the sight reductions take the most keys.
  static const char* const kEntries[] = {"1", "2", "2", "3", "3", "4",
                                         "4", "5", "5", "6", "7", "8"};
  return Typed(Pick(kEntries));
}

// Seven in ten are a whole number from 1 to 12, two in ten an odd text near or beyond those
// limits, and one in ten any line at all.
std::vector<Key> RandomEntries::ExampleChoice() {
  const std::uint64_t roll = Below(10);
  if (roll < 7) return Typed(std::to_string(1 + Below(12)));
  static const char* const kOdd[] = {"0", "13", "12.5", "0.5", "1.5", "11.6", "-1", "", "1E300"};
  if (roll < 9) return Typed(Pick(kOdd));
  return AnyLine();
}

std::vector<Key> RandomEntries::StarIdChoice() {
  const std::uint64_t roll = Below(10);
  // Rolls 0 to 3 give "1" and 4 to 6 give "2", so the first choice is slightly favoured.
  if (roll < 7) return Typed(roll < 4 ? "1" : "2");
  static const char* const kOdd[] = {"0", "3", "1.5", "2.00001", "0.99999", "", "-1"};
  if (roll < 9) return Typed(Pick(kOdd));
  return AnyLine();
}

std::vector<Key> RandomEntries::Number() {
  return Typed(NumberText());
}

std::vector<Key> RandomEntries::Name() {
  return Typed(NameText());
}

std::vector<Key> RandomEntries::YesNo() {
  static const char* const kAnswers[] = {"Y", "y", "N", "n", "", "YES", "no", "X", "\"y\"", " n "};
  return OneIn(10) ? AnyLine() : Typed(Pick(kAnswers));
}

// Each kind has one chance in four, but empty lines come up more often than that, since the
// number, name and garbage texts can be empty too.
std::vector<Key> RandomEntries::AnyLine() {
  switch (Below(4)) {
    case 0:
      return Typed(NumberText());
    case 1:
      return Typed(NameText());
    case 2:
      return Typed(Garbage());
    default:
      return Typed("");
  }
}

Key RandomEntries::KeyForY() {
  if (Below(4) != 0) return keys::Char(OneIn(2) ? 'Y' : 'y');
  return AnyKey();
}

// Two of the five rolls fall to the default, so a plain character is twice as likely as Enter, Esc
// or an editing key.
Key RandomEntries::AnyKey() {
  switch (Below(5)) {
    case 0:
      return keys::Char(keys::kEnter);
    case 1:
      return keys::Char(keys::kEsc);
    case 2:
      return EditingKey();
    default:
      return keys::Char(kSafeChars[Below(kSafeChars.size())]);
  }
}

std::string RandomEntries::NumberText() {
  static const char* const kBoundaries[] = {
      "0",     "90",        "-90",  "180",    "360",     "89.99999", "179.99999", "60",
      "59.99", "29.75",     "74.5", "74.75",  "-0",      ".5",       "-.25",      "0.00001",
      "1E-5",  "45",        "0.01", "359.99", "270",     "-180",     "-360",      "720",
      "59.95", "-59.99999", "23",   "5",      "4.99999", "30",       "15.5",      "100000"};
  // These crowd the limits of a double: the largest finite value, texts beyond it such as 2E308
  // and 1E400, and the smallest values down to 4.9E-324 and below.
  static const char* const kMagnitudes[] = {"1E300",
                                            "1D-300",
                                            "9.99E307",
                                            "-9.99E307",
                                            "1.7976931348623157E308",
                                            "1.7976931348623157D308",
                                            "1.8E303",
                                            "1.7E303",
                                            "-1.8D303",
                                            "1E16",
                                            "1E-16",
                                            "4.9E-324",
                                            "1E-320",
                                            "1D308",
                                            "2E308",
                                            "1E11",
                                            "123456789012345678901234567890",
                                            ".000000000000000000000000001",
                                            "1E20",
                                            "-1E20",
                                            "1E15",
                                            "1E10",
                                            "1e5",
                                            "1d-5",
                                            "1E400",
                                            "1E-400",
                                            "99999999999999999999"};
  static const char* const kOddities[] = {
      "+",          "-",       ".",       "E5",     "1E",          "1E+",
      "..5",        "1.2.3",   "12ABC",   "45'",    "X",           "\"\"",
      "\"12\"",     "\"1,5\"", "1,5",     ",",      "\"",          "\"3\" x",
      "--5",        "+-3",     "0x10",    " 4 5 ",  "\t12",        "1 2.5",
      "-1e-0",      "D",       "&",       "&H",     "&O",          "1E3&",
      "12.5%",      "40000%",  "-32768%", "32767%", "2147483647&", "-2147483648&",
      "2147483648&"};
  static const char* const kSigns[] = {"", "-", "+"};
  static const char* const kExponentLetters[] = {"E", "D", "e", "d"};
  static const char* const kMarks[] = {"#", "!", "%", "&"};
  static const char* const kRadixPrefixes[] = {"&H", "&h", "&O", "&o", "&"};
  // The roll is made only in a hostile run. The other half still reaches the switch, where one
  // case in ten picks a magnitude again, so about 55 in 100 hostile numbers come from that list.
  if (hostile_ && OneIn(2)) return Pick(kMagnitudes);
  switch (Below(10)) {
    case 0:
    case 1:
    // The everyday form, three rolls in ten: one to three digits, then perhaps a point and up to
    // five more. "-047." is possible, as the decimals may number 0.
    case 2: {
      std::string text = OneIn(3) ? "-" : "";
      text += Digits(1 + static_cast<int>(Below(3)));
      if (OneIn(2)) text += "." + Digits(static_cast<int>(Below(6)));
      return text;
    }
    case 3:
      return Pick(kBoundaries);
    case 4:
      return Pick(kMagnitudes);
    case 5: {
      // sign, mantissa, exponent letter, exponent, and now and then a mark
      std::string text = Pick(kSigns);
      text += Digits(1 + static_cast<int>(Below(20)));
      if (OneIn(2)) text += "." + Digits(static_cast<int>(Below(8)));
      text += Pick(kExponentLetters);
      text += Pick(kSigns);
      // The exponent runs from 0 to 330, past the 308 or so that a double can hold, so both
      // overflow and underflow can be typed.
      text += std::to_string(Below(331));
      if (OneIn(4)) text += Pick(kMarks);
      return text;
    }
    case 6: {
      std::string text = Pick(kRadixPrefixes);
      static constexpr std::string_view kHexDigits = "0123456789ABCDEFabcdef";
      const auto count = 1 + Below(12);
      // Hex digits follow the octal prefixes too, so texts such as "&O9F" with digits that do not
      // fit the radix turn up.
      for (std::uint64_t i = 0; i < count; ++i) text += kHexDigits[Below(kHexDigits.size())];
      if (OneIn(4)) text += Pick(kMarks);
      return text;
    }
    case 7: {
      std::string text = (OneIn(3) ? "-" : "") + std::to_string(Below(100000));
      if (OneIn(3)) text += "." + Digits(1 + static_cast<int>(Below(3)));
      return text + Pick(kMarks);
    }
    case 8:
      return Pick(kOddities);
    // An empty text makes the line a bare Enter, unless Typed adds other keys.
    default:
      return "";
  }
}

std::string RandomEntries::NameText() {
  static const char* const kNames[] = {"N",  "S",  "E",   "W",      "n",         "s",   "e",
                                       "w",  "+",  "-",   "Y",      "",          "",    "NS",
                                       "X",  "EW", " s ", "\"  \"", "\" s \"",   "N,S", "\"W\"",
                                       "ww", "0",  "--",  "S\"",    "\"E\" junk"};
  if (!OneIn(5)) return Pick(kNames);
  std::string text;
  // One in eight of these random texts is 60 to 259 characters long, to run past the room for a
  // name; the others have 1 to 8.
  const auto length = OneIn(8) ? 60 + Below(200) : 1 + Below(8);
  for (std::uint64_t i = 0; i < length; ++i) text += kSafeChars[Below(kSafeChars.size())];
  return text;
}

std::string RandomEntries::Garbage() {
  std::string text;
  // Usually 0 to 29 characters, but one time in six 200 to 319, far more than a prompt expects.
  const auto length = OneIn(6) ? 200 + Below(120) : Below(30);
  for (std::uint64_t i = 0; i < length; ++i) {
    // Now and then a byte above ASCII (the degree sign, a box character).
    text += OneIn(40) ? static_cast<char>(128 + Below(128)) : kSafeChars[Below(kSafeChars.size())];
  }
  return text;
}

Key RandomEntries::EditingKey() {
  // Left, Right and Ins are listed twice, which doubles their chance against the other scan codes.
  static constexpr unsigned char kScans[] = {
      keys::kScanLeft,    keys::kScanRight, keys::kScanHome,     keys::kScanEnd,
      keys::kScanDel,     keys::kScanIns,   keys::kScanCtrlLeft, keys::kScanCtrlRight,
      keys::kScanCtrlEnd, keys::kScanUp,    keys::kScanDown,     59 /* F1 */,
      134 /* F12 */,      keys::kScanLeft,  keys::kScanRight,    keys::kScanIns};
  switch (Below(6)) {
    case 0:
      return keys::Char(keys::kBackspace);
    case 1:
      return keys::Char(OneIn(3) ? keys::kEsc : keys::kTab);
    case 2:
      // A control character the editor refuses.
      return keys::Char(OneIn(2) ? '\x01' : '\x7F');
    default:
      return keys::Extended(kScans[Below(std::size(kScans))]);
  }
}

std::vector<Key> RandomEntries::Typed(const std::string& text) {
  // The vector shares its name with the namespace; keys::Char still resolves, because a name
  // before :: is looked up only among namespaces and types.
  std::vector<Key> keys;
  // Three lines in four are typed straight. In an edited line each character has one chance in
  // four of being preceded by one to three editing keys, so a backspace or cursor move can make
  // the line that is entered differ from the text.
  const bool edited = OneIn(4);
  for (char c : text) {
    if (edited && OneIn(4)) {
      const auto count = 1 + Below(3);
      for (std::uint64_t i = 0; i < count; ++i) keys.push_back(EditingKey());
    }
    keys.push_back(keys::Char(c));
  }
  if (edited && OneIn(2)) keys.push_back(EditingKey());
  // A Ctrl-C while the line is typed breaks off the run.
  if (OneIn(400))
    keys.insert(keys.begin() + static_cast<long>(Below(keys.size() + 1)), keys::Char(kCtrlC));
  // Enter goes in after the Ctrl-C, so a Ctrl-C always comes before the end of its line. Tame runs
  // last and on the keys, not the text, so its limit on N holds whatever the editing keys delete
  // or move.
  keys.push_back(keys::Char(keys::kEnter));
  Tame(keys);
  return keys;
}

}  // namespace sextaro::testing
