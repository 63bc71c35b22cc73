// The display forms of angles: degrees and minutes split from the magnitude,
// a rounding to 60 minutes carried into the degrees, one-digit minutes behind
// a literal "0". None ends the line. The signed forms print "-" (or a blank,
// or "+") first; the unsigned ones print the magnitude.
#pragma once

namespace sextaro {

class Screen;

void PrintDegMinSigned(Screen& out, double angle);            // " 30°33'"
void PrintDegMin(Screen& out, double angle);                  // " 5°00'"
void PrintTableAngle(Screen& out, double angle);              // " 45 30.0"
void PrintDeg1MinTenthsPlusMinus(Screen& out, double angle);  // "+0°12.3'"
void PrintDeg1MinTenths(Screen& out, double angle);           // "5°59.9'"
void PrintDeg3MinTenthsSigned(Screen& out, double angle);     // "- 74°35.0'"
void PrintDeg3MinTenths(Screen& out, double angle);           // "150°45.0'"
void PrintDegMinTenthsSigned(Screen& out, double angle);      // "- 3°16.5'"
void PrintDegMinTenths(Screen& out, double angle);            // "36°54.0'"
// A table difference given in hundredths (0 to 100), three characters:
// " 57", " 05", "1.0".
void PrintHundredths(Screen& out, double value);

}  // namespace sextaro
