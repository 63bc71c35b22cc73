// The display forms of angles: degrees and minutes split from the magnitude,
// a rounding to 60 minutes carried into the degrees, one-digit minutes behind
// a literal "0". None ends the line. The signed forms print "-" (or a blank,
// or "+") first; the unsigned ones print the magnitude.
#pragma once

#include "console/NumberFormat.h"

namespace sextaro {

class Screen;

// The magnitude of an angle as the forms with tenths of minutes show it: the
// whole degrees and the minutes rounded to a tenth, halves up, a rounding to
// 60 carried into the degrees.
struct ShownAngle {
  double Degrees = 0;
  double Minutes = 0;
};
ShownAngle ShowDegMinTenths(double angle);
// The field of such minutes: two digits before the point, a literal "0" for
// the first one below 10.
const FieldFormat& TenthsOfMinuteField(double minutes);
// A table difference given in hundredths as it is shown: its magnitude
// rounded to two decimals, halves up.
double ShowHundredths(double value);

void PrintDegMinSigned(Screen& out, double angle);            // " 30°33'"
void PrintDegMin(Screen& out, double angle);                  // " 5°00'"
void PrintTableAngle(Screen& out, double angle);              // " 45 30.0"
void PrintDeg1MinTenthsPlusMinus(Screen& out, double angle);  // "+0°12.3'"
void PrintDeg1MinTenths(Screen& out, double angle);           // "5°59.9'"
void PrintDeg3MinTenthsSigned(Screen& out, double angle);     // "- 74°35.0'"
void PrintDeg3MinTenths(Screen& out, double angle);           // "150°45.0'"
void PrintDegMinTenthsSigned(Screen& out, double angle);      // "- 3°16.5'"
void PrintDegMinTenths(Screen& out, double angle);            // "36°54.0'"

// The table forms for any printer with the Screen's PrintText and PrintField.
//
// The table angle's sign and degrees, " 45 ", and its minutes, "30.0".
template <class Out>
void PrintTableDegrees(Out& out, bool negative, double degrees) {
  static constexpr FieldFormat kDegrees = FixedFieldFormat("## ");
  out.PrintText(negative ? "-" : " ");
  out.PrintField(kDegrees, degrees);
}
template <class Out>
void PrintTableMinutes(Out& out, double minutes) {
  out.PrintField(TenthsOfMinuteField(minutes), minutes);
}

// The table angle from its sign and shown magnitude: " 45 30.0".
template <class Out>
void PrintTableAngle(Out& out, bool negative, const ShownAngle& angle) {
  PrintTableDegrees(out, negative, angle.Degrees);
  PrintTableMinutes(out, angle.Minutes);
}

// A table difference given in hundredths (0 to 100), three characters:
// " 57", " 05", "1.0".
template <class Out>
void PrintHundredths(Out& out, double value) {
  static constexpr FieldFormat kTwoDigits = FixedFieldFormat(" ##");
  static constexpr FieldFormat kOneDigit = FixedFieldFormat(" 0#");
  const double h = ShowHundredths(value);
  if (h >= 99.5) {
    out.PrintText("1.0");
  } else {
    out.PrintField(h >= 9.5 ? kTwoDigits : kOneDigit, h);
  }
}

}  // namespace sextaro
