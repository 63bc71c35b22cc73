/*
 * Pins how typed degrees and minutes join into one unsigned angle, and when a typed letter is
 * changed in place to its capital.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "navmath/TypedEntry.h"

namespace sextaro {
namespace {

TEST(AngleMagnitude, MinutesAddToTheDegreesAndTheSumLosesItsSign) {
  const struct {
    // Minutes keep their own sign: -30 and 33 give |-30 + 0.55| = 29.45, not 30.55. Minutes past
    // 60 carry over, so 0 and 75 give 1.25.
    double degrees, minutes, magnitude;
  } cases[] = {
      {30, 33, 30.55}, {-30, 33, 29.45}, {30, -33, 29.45}, {-30, -33, 30.55}, {0, 75, 1.25},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(AngleMagnitude(c.degrees, c.minutes), c.magnitude)
        << c.degrees << " deg " << c.minutes << " min";
  }
  // -0.0 compares equal to 0.0, so the sign bit has to be read directly.
  EXPECT_FALSE(std::signbit(AngleMagnitude(-0.0, -0.0)));
}

TEST(AngleMagnitude, RoundedOnceFromExtendedPrecision) {
  // In double arithmetic 8.4 / 60 + 1 is 1.1400000000000001.
  EXPECT_EQ(AngleMagnitude(1, 8.4), 1.1399999999999999);
}

TEST(CapitaliseName, OnlyAWholeExpectedLowerCaseLetterIsRewritten) {
  const struct {
    const char* typed;
    const char* letters;
    const char* result;
  } cases[] = {
      {"n", "ns", "N"}, {"s", "ns", "S"},   {"w", "we", "W"},   {"e", "we", "E"}, {"N", "ns", "N"},
      {"e", "ns", "e"}, {"nn", "ns", "nn"}, {" n", "ns", " n"}, {"", "ns", ""},   {"-", "", "-"},
  };
  for (const auto& c : cases) {
    std::string name = c.typed;
    CapitaliseName(name, c.letters);
    EXPECT_EQ(name, c.result) << '"' << c.typed << "\" with " << c.letters;
  }
}

}  // namespace
}  // namespace sextaro
