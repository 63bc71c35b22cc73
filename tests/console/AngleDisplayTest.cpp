/*
 * Checks the exact text that the angle routines put on a Screen for an angle in degrees. Tables of
 * cases feed a routine and an angle to Shown, whose result must equal the expected text down to
 * each blank. Signed routines are also compared with their unsigned partners, so the two forms
 * cannot drift apart. A last test prints on a Screen directly to see which columns are filled and
 * where the cursor is left.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/AngleDisplay.h"
#include "console/Screen.h"
#include "tests/support/Shown.h"

namespace sextaro {
namespace {

using testing::Shown;
using Printer = void (*)(Screen&, double);

// The name serves the failure message, while the pointer is what gets called; ROUTINE fills both.
struct Case {
  const char* routine;
  Printer print;
  double angle;
  const char* text;
};

// Gives two initializers from one name, so a failure message cannot name a different routine than
// the one called: ROUTINE(PrintDegMin) becomes "PrintDegMin", PrintDegMin.
#define ROUTINE(name) #name, name

TEST(AngleDisplayTest, DegreesAndMinutes) {
  // A "%" marks degrees wider than their field: 12 in a one-digit field, 123 in a two-digit one.
  // 5.999 is 59.94 minutes and shows 59.9 without a carry, while 0.999 in whole minutes reaches 60
  // and becomes 1°00'.
  const Case cases[] = {
      {ROUTINE(PrintDegMinSigned), 30.55, " 30°33'"},
      {ROUTINE(PrintDegMinSigned), -0.5, "- 0°30'"},
      {ROUTINE(PrintDegMinSigned), -29.99999, "-30°00'"},
      {ROUTINE(PrintDegMin), 5, " 5°00'"},
      {ROUTINE(PrintDegMin), 0.999, " 1°00'"},
      {ROUTINE(PrintTableAngle), 45.5, " 45 30.0"},
      {ROUTINE(PrintTableAngle), 5.0125, "  5 00.8"},
      {ROUTINE(PrintTableAngle), -3.5, "- 3 30.0"},
      {ROUTINE(PrintDeg1MinTenthsPlusMinus), 0.205, "+0°12.3'"},
      {ROUTINE(PrintDeg1MinTenthsPlusMinus), -0.00001, "-0°00.0'"},
      {ROUTINE(PrintDeg1MinTenths), 5.999, "5°59.9'"},
      {ROUTINE(PrintDeg1MinTenths), 12.5, "%12°30.0'"},
      {ROUTINE(PrintDeg3MinTenthsSigned), -74.58333333, "- 74°35.0'"},
      {ROUTINE(PrintDeg3MinTenths), 150.75, "150°45.0'"},
      {ROUTINE(PrintDeg3MinTenths), 21.7133333, " 21°42.8'"},
      {ROUTINE(PrintDegMinTenthsSigned), -3.275, "- 3°16.5'"},
      {ROUTINE(PrintDegMinTenths), 36.9, "36°54.0'"},
      {ROUTINE(PrintDegMinTenths), 99.99, "99°59.4'"},
      {ROUTINE(PrintDegMin), 123, "%123°00'"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Shown(c.print, c.angle), c.text) << c.routine << "(" << c.angle << ")";
}

// A rounding to 60 minutes carries into the degrees; minutes below ten stand
// behind a literal "0" (whole below 9.5, tenths below 9.95).
TEST(AngleDisplayTest, CarryAndOneDigitMinutes) {
  // The carry has no wrap at a full circle, so 359.99999 shows 360°00.0' and not zero degrees.
  const Case cases[] = {
      {ROUTINE(PrintDegMin), 29.9999, "30°00'"},
      {ROUTINE(PrintDeg3MinTenths), 359.99999, "360°00.0'"},
      {ROUTINE(PrintTableAngle), 9.99999, " 10 00.0"},
      {ROUTINE(PrintDegMin), 10.1, "10°06'"},
      {ROUTINE(PrintDegMinTenths), 10.005, "10°00.3'"},
      {ROUTINE(PrintDegMin), 9 / 60.0, " 0°09'"},
      {ROUTINE(PrintDegMin), 10 / 60.0, " 0°10'"},
      {ROUTINE(PrintDegMinTenths), 9.9 / 60, " 0°09.9'"},
      {ROUTINE(PrintDegMinTenths), 10.0 / 60, " 0°10.0'"},
      {ROUTINE(PrintDegMin), 0.125, " 0°08'"},           // 7.5 minutes, halves up
      {ROUTINE(PrintDeg1MinTenths), 0.0625, "0°03.8'"},  // 3.75 minutes
  };
  for (const Case& c : cases)
    EXPECT_EQ(Shown(c.print, c.angle), c.text) << c.routine << "(" << c.angle << ")";
}

// Negative by any amount gets "-"; zero and -0 do not. Unsigned routines print
// the magnitude.
TEST(AngleDisplayTest, SignRules) {
  // The sign follows the value before rounding: -0.0001 is 0.006 minutes and shows as zero, yet
  // keeps its "-".
  const Case cases[] = {
      {ROUTINE(PrintDegMinSigned), -0.0001, "- 0°00'"},
      {ROUTINE(PrintDegMinSigned), 0.0, "  0°00'"},
      {ROUTINE(PrintDegMinSigned), -0.0, "  0°00'"},
      {ROUTINE(PrintDeg1MinTenthsPlusMinus), 0.0, "+0°00.0'"},
      {ROUTINE(PrintDeg1MinTenthsPlusMinus), -0.0, "+0°00.0'"},
      {ROUTINE(PrintTableAngle), -0.0, "  0 00.0"},
      {ROUTINE(PrintTableAngle), -1e-9, "- 0 00.0"},
      {ROUTINE(PrintDegMin), -30.55, "30°33'"},
      {ROUTINE(PrintDeg3MinTenths), -150.75, "150°45.0'"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Shown(c.print, c.angle), c.text) << c.routine << "(" << c.angle << ")";
}

// Each signed routine is its unsigned partner with the sign first.
TEST(AngleDisplayTest, SignedRoutinesAreTheirPartnersWithASign) {
  const struct {
    const char* routine;
    Printer signedForm, unsignedForm;
    // What the signed form prints for zero and above; the width stays the same either way.
    char plus;
  } pairs[] = {
      {"PrintDegMinSigned", PrintDegMinSigned, PrintDegMin, ' '},
      {"PrintDeg1MinTenthsPlusMinus", PrintDeg1MinTenthsPlusMinus, PrintDeg1MinTenths, '+'},
      {"PrintDeg3MinTenthsSigned", PrintDeg3MinTenthsSigned, PrintDeg3MinTenths, ' '},
      {"PrintDegMinTenthsSigned", PrintDegMinTenthsSigned, PrintDegMinTenths, ' '},
  };
  for (const auto& p : pairs) {
    // 59.99 and 123.4 overflow the one-digit degrees of PrintDeg1MinTenths, so that pair also
    // proves that the sign stands before the "%".
    for (double x : {0.0, 7.25, 59.99, -0.001, -151.18333, 123.4}) {
      const char sign = x < 0 ? '-' : p.plus;
      EXPECT_EQ(Shown(p.signedForm, x), sign + Shown(p.unsignedForm, x))
          << p.routine << "(" << x << ")";
    }
  }
}

// Table differences in hundredths: three characters, "1.0" from 99.5 on.
TEST(AngleDisplayTest, Hundredths) {
  // Rounding comes before the choice of form: 99.49 becomes 99 and keeps two digits, 99.5 becomes
  // 100 and turns into "1.0". The sign is dropped, as -42 shows.
  const struct {
    double value;
    const char* text;
  } cases[] = {{57, " 57"},  {5, " 05"},     {0, " 00"},    {100, "1.0"}, {9.6, " 10"},
               {9.4, " 09"}, {99.49, " 99"}, {99.5, "1.0"}, {-42, " 42"}};
  for (const auto& c : cases) EXPECT_EQ(Shown(PrintHundredths, c.value), c.text) << c.value;
}

// The routines print at the cursor and leave it after the text on the row.
TEST(AngleDisplayTest, PrintsAtTheCursorWithoutEndingTheLine) {
  Screen screen;
  // The angle takes eight columns, 7 to 14, its first one blank for the sign; the difference takes
  // 15 to 17, which leaves the cursor in 18.
  screen.TabTo(7);
  PrintTableAngle(screen, 74.5);
  PrintHundredths(screen, 100);
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 18);
  EXPECT_EQ(screen.RowText(1).substr(0, 17), "       74 30.01.0");
}

}  // namespace
}  // namespace sextaro
