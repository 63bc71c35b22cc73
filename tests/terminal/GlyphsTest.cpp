// The characters written for the screen's code page 437 bytes in each locale.
#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "console/Screen.h"
#include "terminal/Glyphs.h"

namespace sextaro {
namespace {

constexpr auto kDegree = static_cast<unsigned char>(kDegreeSign);
constexpr auto kDelta = static_cast<unsigned char>(kDeltaSign);

bool Utf8LocaleInstalled() {
  const bool installed = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
  std::setlocale(LC_CTYPE, "C");
  return installed;
}

TEST(GlyphsTest, UnicodeGlyphsInAUtf8Locale) {
  if (!Utf8LocaleInstalled()) GTEST_SKIP() << "no C.UTF-8 locale";
  std::setlocale(LC_CTYPE, "C.UTF-8");
  EXPECT_EQ(ShownGlyph(kDegree), L'\u00B0');
  EXPECT_EQ(ShownGlyph(kDelta), L'\u2302');
  EXPECT_EQ(ShownGlyph('A'), L'A');
  std::setlocale(LC_CTYPE, "C");
}

// Nothing that could be read as a digit or a letter of a value.
TEST(GlyphsTest, PlainStandInsWhereTheCharacterSetLacksTheGlyph) {
  std::setlocale(LC_CTYPE, "C");
  EXPECT_EQ(ShownGlyph(kDegree), L'*');
  EXPECT_EQ(ShownGlyph(kDelta), L'^');
  EXPECT_EQ(ShownGlyph(176), L'?');  // a shade block
  EXPECT_EQ(ShownGlyph('7'), L'7');
  EXPECT_EQ(ShownGlyph(0), L' ');
}

TEST(GlyphsTest, PlainAsciiLocaleSwitchesToUtf8) {
  if (!Utf8LocaleInstalled()) GTEST_SKIP() << "no C.UTF-8 locale";
  setenv("LC_ALL", "C", 1);
  ChooseCharacterSet();
  EXPECT_EQ(std::string(nl_langinfo(CODESET)), "UTF-8");
  EXPECT_EQ(ShownGlyph(kDegree), L'\u00B0');
  unsetenv("LC_ALL");
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace sextaro
