// Inputs at the limits of the readers of user text: each was once a crash or
// a value out of its range.
#include <gtest/gtest.h>

#include <string>

#include "angles/AngleReader.h"
#include "sightlog/SightLog.h"
#include "sightlog/TomlKeyDepth.h"

namespace sextaro {
namespace {

using angles::AngleKind;
using angles::AngleParts;
using angles::AngleTextError;
using angles::ParseAngleParts;
using sightlog::LineOfKeyDeeperThan;
using sightlog::ReadSightLog;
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
