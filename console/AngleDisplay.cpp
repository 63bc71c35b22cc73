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

// PrintMagnitude
//   Given:    angle          degrees; only its magnitude is printed
//             degreesFormat  the field of the whole degrees ("##", "#", "###", "## ")
//             minutes        whole minutes or tenths
//             marks          whether the degree sign and the apostrophe follow
//   Notes:    The minutes are rounded from the fraction, halves up; a rounding
//             to 60 is carried into the degrees. The minutes always take two
//             digits before their point.
void PrintMagnitude(Screen& out, double angle, std::string_view degreesFormat, Minutes minutes,
                    bool marks) {
  double a = std::fabs(angle);
  const double fraction = Store(Extended{a} - std::trunc(a));
  double m = minutes == Minutes::Whole ? Store(Floor(Extended{fraction} * 60 + 0.5))
                                       : Store(Floor(Extended{fraction} * 600 + 0.5) / 10);
  // Carry a rounding to 60 minutes.
  if (m >= 60) {
    m = 0;
    a = Store(Extended{a} + 1);
  }
  out.PrintField(degreesFormat, std::floor(a));
  if (marks) out.PrintText(DegreeText);
  if (minutes == Minutes::Whole) {
    out.PrintField(m >= kTwoDigitWhole ? "##" : "0#", m);
  } else {
    out.PrintField(m >= kTwoDigitTenths ? "##.#" : "0#.#", m);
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

void PrintTableAngle(Screen& out, double angle) {
  PrintSign(out, angle, " ");
  PrintMagnitude(out, angle, "## ", Minutes::Tenths, false);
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

// PrintHundredths
//   Given:    value  a table difference in hundredths of a minute (0 to 100)
//   Notes:    The magnitude to two decimals; from 99.5 on "1.0", otherwise two
//             digits after a blank, one-digit values behind a literal "0".
void PrintHundredths(Screen& out, double value) {
  const double h = Store(Floor(std::fabs(Extended{value}) * 100 + 0.5) / 100);
  if (h >= 99.5) {
    out.PrintText("1.0");
  } else {
    out.PrintField(h >= 9.5 ? " ##" : " 0#", h);
  }
}

}  // namespace sextaro
