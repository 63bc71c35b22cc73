// Inputs at the limits of the readers of user text: each was once a crash or
// a value out of its range.
#include <gtest/gtest.h>

#include <string>

#include "angles/AngleReader.h"
#include "sightlog/SightLog.h"
#include "sightlog/TomlKeyDepth.h"
#include "sightlog/TomlSafeText.h"

namespace sextaro {
namespace {

using angles::AngleKind;
using angles::AngleParts;
using angles::AngleTextError;
using angles::ParseAngleParts;
using sightlog::LineOfKeyDeeperThan;
using sightlog::LineOfNonAsciiOutsideStrings;
using sightlog::ReadSightLog;
using sightlog::SightLog;
using sightlog::SightLogError;

std::string DottedKey(int parts) {
  std::string key = "a";
  for (int i = 1; i < parts; ++i) key += ".a";
  return key;
}

// A dotted key deep enough to overflow the stack in toml++ is refused before
// toml++ reads it, in a key-value pair and in a table header alike.
TEST(SightLogLimits, RefusesKeysDeeperThanALogHas) {
  const std::string deep = DottedKey(200000);
  for (const std::string& text : {deep + " = 1\n", "[observer]\n[" + deep + "]\n"}) {
    try {
      ReadSightLog(text, "deep.toml");
      FAIL() << "read";
    } catch (const SightLogError& e) {
      EXPECT_EQ(e.Where, text.front() == '[' ? "deep.toml:2" : "deep.toml:1");
    }
  }
}

TEST(SightLogLimits, CountsOnlyTheDotsOfKeys) {
  struct Case {
    std::string text;
    std::size_t line;  // of the first key of more than 3 parts
  };
  const Case cases[] = {
      {"a.b.c = 1\n[d.e.f]\n", 0},
      {"a.b.c.d = 1\n", 1},
      {"x = 1\n[a . \"b.c\" . 'd' . e]\n", 2},
      {"note = \"a.b.c.d.e\"\nt = 17:05:12.5\nhs = 1.5e3\n", 0},
      {"# a.b.c.d.e\nnote = '''\na.b.c.d\n'''\nn = \"\"\"x\\\"\"\"\"\na.b.c.d = 1\n", 6},
      {"note = \"unfinished\na.b.c.d = 1\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LineOfKeyDeeperThan(c.text, 3), c.line);
  }
}

// A character beyond ASCII outside quotes (a degree sign after a number) sends
// Debian's toml++ into undefined behaviour: it is refused before toml++ reads
// the text. In strings and comments such characters are TOML's own.
TEST(SightLogLimits, RefusesCharactersBeyondAsciiOutsideQuotes) {
  struct Case {
    std::string text;
    std::size_t line;
  };
  const Case cases[] = {
      {"note = \"café Ы\"\n# comment °\nx = 1 # Ы\nn = '''\n°\n'''\n", 0},
      {"[dr]\nhs = 35°\n", 2},
      {"Ы = 1\n", 1},
      {"x = [1, Ы]\n", 1},
      {"x = \"a\" Ы\n", 1},
      {"time = 2026-12-30T20Ы\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LineOfNonAsciiOutsideStrings(c.text), c.line);
  }
  try {
    ReadSightLog(
        "[observer]\nheight_of_eye_m = 2\n[dr]\ntime = \"2026-12-30T20:00Z\"\nlat = 41°10'N\n",
        "s.toml");
    FAIL() << "read";
  } catch (const SightLogError& e) {
    EXPECT_EQ(e.Where, "s.toml:5");
  }
}

// Characters that Debian's toml++ cannot test for blanks safely reach it
// encoded, and come back as they were: a degree sign in a quoted angle, a
// note in any script, the private use area itself; malformed UTF-8 is left
// for toml++ to refuse.
TEST(SightLogLimits, TextsPassTomlEncodedAndComeBackWhole) {
  for (const std::string text : {"41°17.5'N", "Ы é ° ῼ ⸮ ﻼ", "\u2C6E\u3067\uFB36\uFEFE",
                                 "\uE000\uE1FF\uE0FE", "a\xC3", "\xFF"}) {
    SCOPED_TRACE(text);
    const std::string encoded = sightlog::EncodedForToml(text);
    EXPECT_EQ(sightlog::DecodedFromToml(encoded), text);
    EXPECT_EQ(encoded.find("\xC2\xB0"), std::string::npos);  // no degree sign left
  }
  const SightLog log = ReadSightLog(
      "[observer]\nheight_of_eye_m = 2\n[dr]\ntime = \"2026-12-30T20:00Z\"\nlat = \"41°10.0'N\"\n"
      "lon = \"070°15.0'W\"\n[[sight]]\ntime = \"2026-12-30T20:10Z\"\nbody = \"Sun\"\n"
      "hs = \"17°11.2'\"\nlimb = \"lower\"\nnote = \"Ы, café\"\n",
      "s.toml");
  EXPECT_EQ(log.Sights[0].Note, "Ы, café");
  EXPECT_NEAR(log.Sights[0].HsDeg, 17 + 11.2 / 60, 1e-12);
}

// Seconds a hair below 60 round the minutes up to 60 when they are folded in:
// the minute is carried to the degrees.
TEST(AngleTextLimits, SecondsBelowSixtyNeverMakeSixtyMinutes) {
  const AngleParts a = ParseAngleParts("41 59 59.999999999999996 N", AngleKind::Latitude);
  EXPECT_EQ(a.Deg, 42);
  EXPECT_EQ(a.Min, 0);
  EXPECT_EQ(ParseAngleParts("89 59 59.999999999999996 S", AngleKind::Latitude).Degrees(), -90);
  EXPECT_THROW(ParseAngleParts("90 59 59.999999999999996 N", AngleKind::Latitude), AngleTextError);
}

}  // namespace
}  // namespace sextaro
