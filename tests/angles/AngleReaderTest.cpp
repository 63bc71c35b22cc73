/*
 * Checks the reading of angles and positions as people write them, mostly from tables whose rows
 * hold a text and the value or the message wanted. The kind passed with a text decides which names
 * and signs may stand in it and how far the value may go, so 360 is accepted as a Direction but
 * refused as an HourAngle. ParseAngle gives signed degrees, ParseAngleParts the parts as written,
 * and ParsePosition a latitude and a longitude from one text. Refusals arrive as AngleTextError,
 * and the message quotes the whole input.
 */
#include <gtest/gtest.h>

#include <string>

#include "angles/AngleReader.h"

namespace sextaro::angles {
namespace {

// Degrees carries the sign: north and east are positive, south and west negative.
struct AngleCase {
  const char* Text;
  AngleKind Kind;
  long double Degrees;
};

constexpr long double k41175 = 41 + 17.5L / 60;

// Empty, and needed only to give the test its parameter type; the rows come from the instantiation
// below.
class AcceptedAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AcceptedAngle, ReadsAsDegrees) {
  const AngleCase& c = GetParam();
  // EXPECT_NEAR works on doubles, hence the casts. A double steps by about 5.7e-14 at 360, so
  // 1e-12 leaves room for rounding only.
  EXPECT_NEAR(static_cast<double>(ParseAngle(c.Text, c.Kind)), static_cast<double>(c.Degrees),
              1e-12)
      << c.Text;
}

// The literals are split after the degree sign because a hex escape takes in every hex digit that
// follows, so \xB0 and 17 would run together. "-0 30" must give -0.5: the sign has to be kept
// apart from the degrees, since adding 30 minutes to -0 would give +0.5.
INSTANTIATE_TEST_SUITE_P(Forms, AcceptedAngle,
                         ::testing::Values(AngleCase{"41 17.5 N", AngleKind::Latitude, k41175},
                                           AngleCase{"41\xC2\xB0"
                                                     "17.5'N",
                                                     AngleKind::Latitude, k41175},
                                           AngleCase{"41-17.5N", AngleKind::Latitude, k41175},
                                           AngleCase{"41.2917N", AngleKind::Latitude, 41.2917L},
                                           AngleCase{"-41.2917", AngleKind::Latitude, -41.2917L},
                                           AngleCase{"  41 17.5 s ", AngleKind::Latitude, -k41175},
                                           AngleCase{"N 41 17.5", AngleKind::Latitude, k41175},
                                           AngleCase{"41 17 30 N", AngleKind::Latitude, k41175},
                                           AngleCase{"41\xC2\xB0"
                                                     "17'30\"N",
                                                     AngleKind::Latitude, k41175},
                                           AngleCase{"41:17:30", AngleKind::Latitude, k41175},
                                           AngleCase{"90N", AngleKind::Latitude, 90},
                                           AngleCase{"15.5S", AngleKind::Declination, -15.5L},
                                           AngleCase{"0", AngleKind::Declination, 0},
                                           AngleCase{"070 15.0 W", AngleKind::Longitude, -70.25L},
                                           AngleCase{"70.25e", AngleKind::Longitude, 70.25L},
                                           AngleCase{"180W", AngleKind::Longitude, -180},
                                           AngleCase{"359 59.4", AngleKind::HourAngle, 359.99L},
                                           AngleCase{"360", AngleKind::Direction, 360},
                                           AngleCase{"+31 20.1", AngleKind::Altitude, 31.335L},
                                           AngleCase{"-0 30", AngleKind::Altitude, -0.5L},
                                           AngleCase{"24 W", AngleKind::AzimuthAngle, -24}));

// The entries of the interactive program take degrees and minutes apart; the
// parts are kept as written so that the same entries give the same values.
TEST(ParseAngleParts, KeepsTheDegreesAndMinutesAsWritten) {
  // Deg and Min stay positive for a south latitude; the sign is only in Negative, and the letter
  // is kept in Name.
  AngleParts south = ParseAngleParts("39 12 S", AngleKind::Latitude);
  EXPECT_EQ(south.Deg, 39);
  EXPECT_EQ(south.Min, 12);
  EXPECT_TRUE(south.Negative);
  EXPECT_EQ(south.Name, 'S');
  AngleParts seconds = ParseAngleParts("131 1 6", AngleKind::HourAngle);
  // Seconds are folded into the minutes, 1 + 6 / 60 = 1.1, and the result is compared exactly.
  EXPECT_EQ(seconds.Min, 1.1);
  EXPECT_EQ(seconds.Name, 0);
  AngleParts decimal = ParseAngleParts("-41.2917", AngleKind::Latitude);
  // A decimal fraction stays in the degrees. Splitting it into 41 and 17.502 minutes would bring
  // in rounding that the entry did not have.
  EXPECT_EQ(decimal.Deg, 41.2917);
  EXPECT_EQ(decimal.Min, 0);
  EXPECT_TRUE(decimal.Negative);
}

// Message is the full text wanted, not a fragment, so any change of wording has to be made in the
// table too.
struct RefusedCase {
  const char* Text;
  AngleKind Kind;
  const char* Message;
};

class RefusedAngle : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedAngle, SaysWhatIsWrong) {
  const RefusedCase& c = GetParam();
  try {
    // The value is dropped because only the throw matters. Another exception type is not caught
    // here and fails the test.
    ParseAngle(c.Text, c.Kind);
    ADD_FAILURE() << "accepted " << c.Text;
  } catch (const AngleTextError& e) {
    EXPECT_EQ(std::string(e.what()), c.Message);
  }
}

// The limits apply to the sum of the parts: 90 alone is a latitude or declination, 90 0.1 is not.
// Only plain digits count as a number, so 1e3, nan and -inf are refused although the C library's
// number readers take them. "41'30" fails at the mark, because minutes marked that way need the
// degrees marked first.
INSTANTIATE_TEST_SUITE_P(
    Errors, RefusedAngle,
    ::testing::Values(
        RefusedCase{"41 75 N", AngleKind::Latitude, "minutes must be below 60 in \"41 75 N\""},
        RefusedCase{"41 17 60 N", AngleKind::Latitude,
                    "seconds must be below 60 in \"41 17 60 N\""},
        RefusedCase{"91N", AngleKind::Latitude, "latitude must not pass 90\xC2\xB0 in \"91N\""},
        RefusedCase{"90 0.1 S", AngleKind::Declination,
                    "declination must not pass 90\xC2\xB0 in \"90 0.1 S\""},
        RefusedCase{"181E", AngleKind::Longitude,
                    "longitude must not pass 180\xC2\xB0 in \"181E\""},
        RefusedCase{"360", AngleKind::HourAngle,
                    "an hour angle must be below 360\xC2\xB0 in \"360\""},
        RefusedCase{"-10", AngleKind::HourAngle, "an hour angle is not negative in \"-10\""},
        RefusedCase{"-91", AngleKind::Altitude, "altitude must not pass 90\xC2\xB0 in \"-91\""},
        RefusedCase{"41 17.5 E", AngleKind::Latitude,
                    "the name must be N or S, not E in \"41 17.5 E\""},
        RefusedCase{"70 N", AngleKind::Longitude, "the name must be E or W, not N in \"70 N\""},
        RefusedCase{"12 N", AngleKind::HourAngle, "no name (N, S, E, W) belongs here in \"12 N\""},
        RefusedCase{"-41 17 N", AngleKind::Latitude, "a sign and a name together in \"-41 17 N\""},
        RefusedCase{"N 41 S", AngleKind::Latitude, "two names in \"N 41 S\""},
        RefusedCase{"41.5 30 N", AngleKind::Latitude,
                    "only the last part may have a fraction in \"41.5 30 N\""},
        RefusedCase{"41'30", AngleKind::Latitude, "unexpected \"'\" in \"41'30\""},
        RefusedCase{"41 17.5 N x", AngleKind::Latitude, "unexpected \"x\" in \"41 17.5 N x\""},
        RefusedCase{"1e3", AngleKind::Direction, "a number is needed in \"1e3\""},
        RefusedCase{"abc", AngleKind::Latitude, "a number is needed in \"abc\""},
        RefusedCase{"", AngleKind::Latitude, "no angle in \"\""},
        RefusedCase{"24", AngleKind::AzimuthAngle, "the name E or W is needed in \"24\""},
        // A blank then a dash is a sign, not the dash of "41-17.5".
        RefusedCase{"0 -30", AngleKind::Altitude, "only the degrees may carry a sign in \"0 -30\""},
        RefusedCase{"41 -10 N", AngleKind::Latitude,
                    "only the degrees may carry a sign in \"41 -10 N\""},
        RefusedCase{"41 10 +30", AngleKind::Latitude,
                    "only the degrees may carry a sign in \"41 10 +30\""},
        RefusedCase{"41 - 10", AngleKind::Latitude,
                    "only the degrees may carry a sign in \"41 - 10\""},
        RefusedCase{"nan", AngleKind::Altitude, "a number is needed in \"nan\""},
        RefusedCase{"-inf", AngleKind::Altitude, "a number is needed in \"-inf\""},
        RefusedCase{"181 E", AngleKind::AzimuthAngle,
                    "an azimuth angle must not pass 180\xC2\xB0 in \"181 E\""}));

TEST(ParsePosition, ReadsTheWrittenForms) {
  // The comma is optional, and signed decimals may replace names. The rounded 41.1666666666667 is
  // about 3e-14 away from 41 + 10 / 60, well within the tolerance.
  for (const char* text : {"41 10N 070 15W", "41 10.0 N, 070 15.0 W", "41.1666666666667 -70.25",
                           "41\xC2\xB0"
                           "10'N 70\xC2\xB0"
                           "15'W"}) {
    Position p = ParsePosition(text);
    EXPECT_NEAR(static_cast<double>(p.LatDeg), 41 + 10.0 / 60, 1e-12) << text;
    EXPECT_NEAR(static_cast<double>(p.LonDeg), -70.25, 1e-12) << text;
  }
  // The texts above are all north and west, so this one covers the other two signs: S makes the
  // latitude negative, E leaves the longitude positive.
  Position southEast = ParsePosition("33 52S 151 13E");
  EXPECT_LT(southEast.LatDeg, 0);
  EXPECT_GT(southEast.LonDeg, 0);
}

TEST(ParsePosition, NamesTheWholeTextInItsErrors) {
  struct Case {
    const char* Text;
    const char* Message;
  };
  // In the first row only the longitude is wrong, yet the message must quote both halves. The last
  // row shows that the order is fixed: a first part named E is an error, not a longitude given
  // first.
  for (const Case& c :
       {Case{"41 10N 070 75W", "minutes must be below 60 in \"41 10N 070 75W\""},
        Case{"41 10N", "a position needs a latitude and a longitude in \"41 10N\""},
        Case{"41", "a position needs a latitude and a longitude in \"41\""},
        Case{"41 10E, 070 15W", "the name must be N or S, not E in \"41 10E, 070 15W\""}}) {
    try {
      ParsePosition(c.Text);
      ADD_FAILURE() << "accepted " << c.Text;
    } catch (const AngleTextError& e) {
      // Wrapped in std::string so that the characters are compared, not two pointers.
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
  }
}

}  // namespace
}  // namespace sextaro::angles
