// What the terminal reader makes of the bytes and key codes curses delivers.
#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Terminal.h"
#include "terminal/KeyDecoder.h"

namespace sextaro {
namespace {

const Key kHome = keys::Extended(keys::kScanHome);
const Key kEnd = keys::Extended(keys::kScanEnd);
const Key kIns = keys::Extended(keys::kScanIns);
const Key kDel = keys::Extended(keys::kScanDel);
const Key kUp = keys::Extended(keys::kScanUp);
const Key kDown = keys::Extended(keys::kScanDown);
const Key kLeft = keys::Extended(keys::kScanLeft);
const Key kRight = keys::Extended(keys::kScanRight);
const Key kCtrlLeft = keys::Extended(keys::kScanCtrlLeft);
const Key kCtrlRight = keys::Extended(keys::kScanCtrlRight);
const Key kCtrlEnd = keys::Extended(keys::kScanCtrlEnd);
const Key kPageUp = keys::Extended(keys::kScanPageUp);
const Key kPageDown = keys::Extended(keys::kScanPageDown);
const Key kShiftTab = keys::Extended(keys::kScanShiftTab);
const Key kF1 = keys::Extended(keys::kScanF1);
const Key kF5 = keys::Extended(keys::kScanF1 + 4);
const Key kF12 = keys::Extended(keys::kScanF12);
const Key kEnter = keys::Char(keys::kEnter);
const Key kBackspace = keys::Char(keys::kBackspace);
const Key kEsc = keys::Char(keys::kEsc);
const Key kAltX = keys::Extended(45);

struct Result {
  std::vector<Key> keys;
  bool dropped = false;
};

void Collect(Result& result, const KeyDecoder::Decoded& decoded) {
  result.keys.insert(result.keys.end(), decoded.Keys.begin(), decoded.Keys.end());
  result.dropped = result.dropped || decoded.Dropped;
}

// Feeds the bytes as characters, then lets the escape delay pass.
Result Decode(const std::string& bytes) {
  KeyDecoder decoder;
  Result result;
  for (char byte : bytes) Collect(result, decoder.Char(static_cast<unsigned char>(byte)));
  Collect(result, decoder.Timeout());
  return result;
}

std::string Printable(const std::string& bytes) {
  std::string out;
  for (char byte : bytes) out += byte == '\x1B' ? std::string("ESC") : std::string(1, byte);
  return out;
}

TEST(KeyDecoderTest, ByteSequencesGiveKeys) {
  struct Case {
    std::string bytes;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      // Home and End in the VT220, rxvt, xterm and application forms.
      {"\x1B[1~", {kHome}},
      {"\x1B[4~", {kEnd}},
      {"\x1B[7~", {kHome}},
      {"\x1B[8~", {kEnd}},
      {"\x1B[H", {kHome}},
      {"\x1B[F", {kEnd}},
      {"\x1BOH", {kHome}},
      {"\x1BOF", {kEnd}},
      {"\x1B[2~", {kIns}},
      {"\x1B[3~", {kDel}},
      // The arrows, normal and application mode.
      {"\x1B[A", {kUp}},
      {"\x1B[B", {kDown}},
      {"\x1B[C", {kRight}},
      {"\x1B[D", {kLeft}},
      {"\x1BOA", {kUp}},
      {"\x1BOB", {kDown}},
      {"\x1BOC", {kRight}},
      {"\x1BOD", {kLeft}},
      // Ctrl-Left, Ctrl-Right, Ctrl-End: xterm, old xterm, rxvt.
      {"\x1B[1;5D", {kCtrlLeft}},
      {"\x1B[1;5C", {kCtrlRight}},
      {"\x1B[1;5F", {kCtrlEnd}},
      {"\x1B[4;5~", {kCtrlEnd}},
      {"\x1B[5D", {kCtrlLeft}},
      {"\x1B[5C", {kCtrlRight}},
      {"\x1BO5D", {kCtrlLeft}},
      {"\x1BO5C", {kCtrlRight}},
      {"\x1BO5F", {kCtrlEnd}},
      {"\x1BOd", {kCtrlLeft}},
      {"\x1BOc", {kCtrlRight}},
      {"\x1B[8^", {kCtrlEnd}},
      // Shift does not change a cursor key; Shift-Tab is a key of its own.
      {"\x1B[1;2D", {kLeft}},
      {"\x1B[d", {kLeft}},
      {"\x1B[2$", {kIns}},
      {"\x1B[Z", {kShiftTab}},
      // Keys the line editor has no use for still are keys.
      {"\x1B[5~", {kPageUp}},
      {"\x1B[6~", {kPageDown}},
      {"\x1BOP", {kF1}},
      {"\x1B[11~", {kF1}},
      {"\x1B[[A", {kF1}},
      {"\x1B[[E", {kF5}},
      {"\x1B[15~", {kF5}},
      {"\x1B[24~", {kF12}},
      {"\x1B[1;2P", {keys::Extended(84)}},    // Shift-F1
      {"\x1B[1;3A", {keys::Extended(152)}},   // Alt-Up
      {"\x1B\x1B[A", {keys::Extended(152)}},  // Alt-Up, rxvt
      // Backspace, Enter, the application keypad.
      {"\x08", {kBackspace}},
      {"\x7F", {kBackspace}},
      {"\r", {kEnter}},
      {"\n", {kEnter}},
      {"\x1BOM", {kEnter}},
      {"\x1BOq\x1BOn", {keys::Char('1'), keys::Char('.')}},
      // Alt and a letter is one key; a lone Esc is Esc.
      {"\x1Bx", {kAltX}},
      {"\x1BX", {kAltX}},
      {"\x1B", {kEsc}},
      {"\x1B\x1B", {keys::Extended(1)}},  // Alt-Esc
      {"\x1B[", {keys::Extended(26)}},    // Alt-[
      // Sequences and characters one after the other.
      {"\x1B[1~x\x1BOF\x01", {kHome, keys::Char('x'), kEnd, keys::Char('\x01')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Printable(c.bytes));
    const Result result = Decode(c.bytes);
    EXPECT_EQ(result.keys, c.keys);
    EXPECT_FALSE(result.dropped);
  }
}

TEST(KeyDecoderTest, UnknownSequencesAreDroppedWhole) {
  struct Case {
    std::string bytes;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"\x1B[99~", {}},
      {"\x1B[200~5", {keys::Char('5')}},
      {"\x1B[?1;2c", {}},
      {"\x1B[1;2;3D", {}},
      {"\x1BOz", {}},
      {"\x1B[[Z", {}},
      {"\x1B!", {}},                             // Alt and a key without a scan code
      {"\x1B[1;7D", {}},                         // Ctrl-Alt-Left
      {"\x1B[12", {}},                           // unfinished when the delay ends
      {"\x1B[1\rx", {kEnter, keys::Char('x')}},  // cut short by a control character
      {"\x1B[11111111111111111~", {}},           // longer than any key
      {"\x1B\x01", {}},                          // Alt and a control character
      {"\x1B[[1;5~x", {keys::Char('x')}},        // no Linux console key
      {"\x1BO5y", {}},                           // the keypad's 9 takes no modifier
      {"\x1BO22222y", {}},
      {"\x1BO5M", {}},
      {"\x1BO5~", {}},
      {"\x1BO5a", {}},
      {"\x1B[1;22222D", {}},  // no such modifier
      {"\x1B[1;5;9~", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Printable(c.bytes));
    const Result result = Decode(c.bytes);
    EXPECT_EQ(result.keys, c.keys);
    EXPECT_TRUE(result.dropped);
  }
}

TEST(KeyDecoderTest, CharactersAreCodePage437) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.Char(U'\u00B0').Keys, std::vector<Key>{keys::Char('\xF8')});
  EXPECT_EQ(decoder.Char(U'a').Keys, std::vector<Key>{keys::Char('a')});
  EXPECT_EQ(decoder.Char(U'\t').Keys, std::vector<Key>{keys::Char(keys::kTab)});
  EXPECT_TRUE(decoder.Char(U'\u20AC').Dropped);
}

// An Esc waits for what follows; only the escape delay makes it a key.
TEST(KeyDecoderTest, EscWaitsForTheEscapeDelay) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.Char(0x1B).Keys.empty());
  EXPECT_TRUE(decoder.Pending());
  EXPECT_TRUE(decoder.Char('[').Keys.empty());
  EXPECT_EQ(decoder.Char('H').Keys, std::vector<Key>{kHome});
  EXPECT_FALSE(decoder.Pending());
  EXPECT_TRUE(decoder.Timeout().Keys.empty());

  decoder.Char(0x1B);
  EXPECT_EQ(decoder.Timeout().Keys, std::vector<Key>{kEsc});
  EXPECT_EQ(decoder.Char('x').Keys, std::vector<Key>{keys::Char('x')});
}

TEST(KeyDecoderTest, CursesKeyCodesGiveKeys) {
  struct Case {
    int code;
    Key key;
  };
  const Case cases[] = {
      {KEY_ENTER, kEnter},
      {KEY_BACKSPACE, kBackspace},
      {KEY_HOME, kHome},
      {KEY_END, kEnd},
      {KEY_IC, kIns},
      {KEY_DC, kDel},
      {KEY_LEFT, kLeft},
      {KEY_RIGHT, kRight},
      {KEY_UP, kUp},
      {KEY_DOWN, kDown},
      {KEY_PPAGE, kPageUp},
      {KEY_NPAGE, kPageDown},
      {KEY_BTAB, kShiftTab},
      {KEY_F(1), kF1},
      {KEY_F(12), kF12},
      {KEY_F(13), keys::Extended(84)},   // Shift-F1 in xterm's numbering
      {KEY_F(49), keys::Extended(104)},  // Alt-F1
      {KEY_A1, kHome},
      {KEY_C3, kPageDown},
      {KEY_SLEFT, kLeft},
      // What terminfo calls ESC [ 1 ~ and ESC [ 4 ~ for vt220, rxvt and gnome.
      {KEY_FIND, kHome},
      {KEY_SELECT, kEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(keyname(c.code));
    KeyDecoder decoder;
    const KeyDecoder::Decoded decoded = decoder.Code(c.code);
    EXPECT_EQ(decoded.Keys, std::vector<Key>{c.key});
    EXPECT_FALSE(decoded.Dropped);
  }
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.Code(KEY_MOUSE).Dropped);
  // Esc and then a key that curses recognised: the key with Alt.
  decoder.Char(0x1B);
  EXPECT_EQ(decoder.Code(KEY_LEFT).Keys, std::vector<Key>{keys::Extended(155)});
}

TEST(KeyDecoderTest, ExtendedKeyNamesBindCodes) {
  const int kCode = KEY_MAX + 7;
  struct Case {
    const char* name;
    Key key;
  };
  const Case cases[] = {
      {"kLFT5", kCtrlLeft},           {"kRIT5", kCtrlRight}, {"kEND5", kCtrlEnd},
      {"kHOM3", keys::Extended(151)}, {"kEND", kEnd},        {"kUP6", keys::Extended(141)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyDecoder decoder;
    EXPECT_TRUE(decoder.BindCapability(kCode, c.name));
    EXPECT_EQ(decoder.Code(kCode).Keys, std::vector<Key>{c.key});
  }
  KeyDecoder decoder;
  EXPECT_FALSE(decoder.BindCapability(kCode, "kxIN"));
  EXPECT_TRUE(decoder.Code(kCode).Dropped);
}

}  // namespace
}  // namespace sextaro
