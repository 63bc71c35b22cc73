/*
 * Writes angles, corrections and bearings as text to one decimal. For degrees and minutes,
 * Unsigned supplies the digits and Negative the sign or name, and both round to the same tenth of
 * a minute so that they agree.
 */
#include "fix/AngleFormat.h"

#include <cmath>
#include <cstdio>

namespace sextaro::fix {

namespace {

// Tenths of a minute, rounded once, so that 59.96' carries into the degrees.
std::string Unsigned(double magnitudeDeg, int degreeDigits) {
  const long tenths = std::lround(magnitudeDeg * 600);
  char text[32];
  // 5.05 degrees is 3030 tenths: 5 whole degrees and 30 left over, printed as 5°03.0'.
  std::snprintf(text, sizeof text, "%0*ld°%04.1f'", degreeDigits, tenths / 600,
                static_cast<double>(tenths % 600) / 10);
  return text;
}

bool Negative(double deg) {
  // -0.0005 degrees rounds to no tenths, so it gets no minus, S or W.
  return std::lround(std::fabs(deg) * 600) != 0 && deg < 0;
}

}  // namespace

std::string DegMinText(double deg, int degreeDigits) {
  return (Negative(deg) ? "-" : "") + Unsigned(std::fabs(deg), degreeDigits);
}

std::string LatText(double latDeg) {
  return Unsigned(std::fabs(latDeg), 2) + (Negative(latDeg) ? "S" : "N");
}

std::string LonText(double lonDeg) {
  return Unsigned(std::fabs(lonDeg), 3) + (Negative(lonDeg) ? "W" : "E");
}

std::string ArcminText(double arcmin) {
  char text[32];
  const double rounded = std::round(arcmin * 10) / 10;
  // Replaces a -0.0, as from -0.04, so that it prints as +0.0'.
  std::snprintf(text, sizeof text, "%+.1f'", rounded == 0 ? 0.0 : rounded);
  return text;
}

std::string BearingText(double deg) {
  char text[32];
  // 359.96 rounds to 360.0 and is written as 000.0.
  std::snprintf(text, sizeof text, "%05.1f°", std::round(deg * 10) / 10 >= 360 ? 0.0 : deg);
  return text;
}

}  // namespace sextaro::fix
