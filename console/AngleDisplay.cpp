#include "console/AngleDisplay.h"

#include <cmath>
#include <string_view>

#include "arithmetic/Precision.h"
#include "console/Screen.h"

namespace sextaro {

namespace {

enum class Minutes { Whole, Tenths };

// Below these the minutes get a literal "0" in front: 9.5 for whole minutes,
// the single-precision rounding of 9.95 for tenths.
constexpr double kTwoDigitWhole = 9.5;
constexpr double kTwoDigitTenths = double{9.95f};

// The magnitude split for display: the minutes rounded from the fraction,
// halves up; a rounding to 60 is carried into the degrees.
ShownAngle ShowMagnitude(double angle, Minutes minutes) {
  double a = std::fabs(angle);
  const double fraction = Store(Extended{a} - std::trunc(a));
  double m = minutes == Minutes::Whole ? Store(Floor(Extended{fraction} * 60 + 0.5))
                                       : Store(Floor(Extended{fraction} * 600 + 0.5) / 10);
  // Carry a rounding to 60 minutes.
  if (m >= 60) {
    m = 0;
    a = Store(Extended{a} + 1);
  }
  return {std::floor(a), m};
}

// PrintMagnitude
//   Given:    angle          degrees; only its magnitude is printed
//             degreesFormat  the field of the whole degrees ("##", "#", "###", "## ")
//             minutes        whole minutes or tenths
//             marks          whether the degree sign and the apostrophe follow
//   Notes:    The minutes always take two digits before their point.
void PrintMagnitude(Screen& out, double angle, std::string_view degreesFormat, Minutes minutes,
                    bool marks) {
  const ShownAngle shown = ShowMagnitude(angle, minutes);
  out.PrintField(degreesFormat, shown.Degrees);
  if (marks) out.PrintText(kDegreeText);
  if (minutes == Minutes::Whole) {
    out.PrintField(shown.Minutes >= kTwoDigitWhole ? "##" : "0#", shown.Minutes);
  } else {
    out.PrintField(TenthsOfMinuteField(shown.Minutes), shown.Minutes);
  }
  if (marks) out.PrintText("'");
}

// "-" for an angle negative by any amount; zero and -0 get the other sign.
void PrintSign(Screen& out, double angle, std::string_view notNegative) {
  out.PrintText(angle < 0 ? std::string_view("-") : notNegative);
}

}  // namespace

void PrintDegMin(Screen& out, double angle) {
  PrintMagnitude(out, angle, "##", Minutes::Whole, true);
}

void PrintDegMinSigned(Screen& out, double angle) {
  PrintSign(out, angle, " ");
  PrintDegMin(out, angle);
}

ShownAngle ShowDegMinTenths(double angle) {
  return ShowMagnitude(angle, Minutes::Tenths);
}

const FieldFormat& TenthsOfMinuteField(double minutes) {
  static constexpr FieldFormat kTwoDigits = FixedFieldFormat("##.#");
  static constexpr FieldFormat kOneDigit = FixedFieldFormat("0#.#");
  return minutes >= kTwoDigitTenths ? kTwoDigits : kOneDigit;
}

void PrintTableAngle(Screen& out, double angle) {
  PrintTableAngle(out, angle < 0, ShowDegMinTenths(angle));
}

void PrintDeg1MinTenths(Screen& out, double angle) {
  PrintMagnitude(out, angle, "#", Minutes::Tenths, true);
}

void PrintDeg1MinTenthsPlusMinus(Screen& out, double angle) {
  PrintSign(out, angle, "+");
  PrintDeg1MinTenths(out, angle);
}

void PrintDeg3MinTenths(Screen& out, double angle) {
  PrintMagnitude(out, angle, "###", Minutes::Tenths, true);
}

void PrintDeg3MinTenthsSigned(Screen& out, double angle) {
  PrintSign(out, angle, " ");
  PrintDeg3MinTenths(out, angle);
}

void PrintDegMinTenths(Screen& out, double angle) {
  PrintMagnitude(out, angle, "##", Minutes::Tenths, true);
}

void PrintDegMinTenthsSigned(Screen& out, double angle) {
  PrintSign(out, angle, " ");
  PrintDegMinTenths(out, angle);
}

// ShowHundredths
//   Given:    value  a table difference in hundredths of a minute (0 to 100)
//   Notes:    The magnitude to two decimals; PrintHundredths shows from 99.5
//             on "1.0", otherwise two digits after a blank, one-digit values
//             behind a literal "0".
double ShowHundredths(double value) {
  // A whole number of hundredths, as the table's differences are, is its own
  // rounding (100 x + 0.5 and the quotient by 100 are exact): it is returned
  // without the slower extended division.
  const double magnitude = std::fabs(value);
  if (magnitude < 0x1p40 && std::trunc(magnitude) == magnitude) return magnitude;
  return Store(Floor(Extended{magnitude} * 100 + 0.5) / 100);
}

}  // namespace sextaro
