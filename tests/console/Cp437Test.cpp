/*
 * Checks the mapping between one-byte screen codes and Unicode glyphs in both directions. Sampled
 * codes pin known glyphs, then loops over the codes from 1 up prove that no glyph is shared or a
 * control character and that each one maps back to its code.
 */
#include <gtest/gtest.h>

#include <set>

#include "console/Cp437.h"
#include "console/Screen.h"

namespace sextaro {
namespace {

TEST(Cp437, ShowsEveryCodeAsAGlyph) {
  struct Case {
    unsigned char code;
    char32_t glyph;
  };
  const Case cases[] = {
      {0, U' '},        {1, U'\u263A'},   {7, U'\u2022'},   {13, U'\u266A'},  {27, U'\u2190'},
      {31, U'\u25BC'},  {32, U' '},       {65, U'A'},       {126, U'~'},      {127, U'\u2302'},
      {128, U'\u00C7'}, {158, U'\u20A7'}, {176, U'\u2591'}, {205, U'\u2550'}, {219, U'\u2588'},
      {224, U'\u03B1'}, {227, U'\u03C0'}, {248, U'\u00B0'}, {254, U'\u25A0'}, {255, U'\u00A0'},
  };
  for (const auto& c : cases) {
    // As an unsigned char the code would be written as a raw character; int makes it a number.
    SCOPED_TRACE(testing::Message() << "code " << int{c.code});
    EXPECT_EQ(Cp437ToUnicode(c.code), c.glyph);
  }
  // Plain char may be signed, so the cast keeps codes above 127 from turning negative.
  EXPECT_EQ(Cp437ToUnicode(static_cast<unsigned char>(kDegreeSign)), U'\u00B0');
  EXPECT_EQ(Cp437ToUnicode(static_cast<unsigned char>(kDeltaSign)), U'\u2302');

  // No code is shown as a control action, and apart from 0 and 32 (both a
  // blank) no two codes share a glyph.
  std::set<char32_t> glyphs;
  // Code 0 is left out because its blank would make the insertion of code 32 fail.
  for (int code = 1; code < 256; ++code) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    const char32_t glyph = Cp437ToUnicode(static_cast<unsigned char>(code));
    EXPECT_FALSE(glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0));
    EXPECT_TRUE(glyphs.insert(glyph).second);
  }
}

TEST(Cp437, TypedCharactersMapBackToTheirCodes) {
  // Code 0 cannot make the round trip: its blank maps back to 32.
  for (int code = 1; code < 256; ++code) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<unsigned char>(code))), code);
  }
  EXPECT_EQ(UnicodeToCp437(U' '), 32);
  // A control character has no code even where its number shows a glyph: code 13 is a note, but
  // U+000D gives nothing.
  for (const char32_t ch : {U'\0', U'\r', U'\x1B', U'\x7F', U'\u20AC', U'\U0001F600'}) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(ch));
    EXPECT_EQ(UnicodeToCp437(ch), std::nullopt);
  }
}

}  // namespace
}  // namespace sextaro
