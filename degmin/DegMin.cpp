/*
 * Formats angles as text, with degree and minute signs or in plain columns. Degrees-and-minutes
 * values are first rounded to a whole count of tenths of a minute and only then split, so the
 * minutes cannot print as 60.0. The sign or name is decided from the same rounding, and hour
 * angles are wrapped after it.
 */
#include "degmin/DegMin.h"

#include <cmath>
#include <cstdio>

namespace sextaro::degmin {
namespace {

constexpr long kTenthsPerDegree = 600;
constexpr long kTenthsPerCircle = 360 * kTenthsPerDegree;

// 10.9999 degrees is 6599.94 tenths, rounds to 6600 and so prints as 11°00.0'.
long TenthsOf(double deg) {
  return std::lround(deg * kTenthsPerDegree);
}

// "35°12.4'" from the tenths of a minute (not negative), the degrees padded
// with zeros to `degreeDigits`.
std::string Unsigned(long tenths, int degreeDigits) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*ld°%04.1f'", degreeDigits, tenths / kTenthsPerDegree,
                static_cast<double>(tenths % kTenthsPerDegree) / 10);
  return text;
}

// "178 54.3": the degrees in `degreeWidth` columns, a blank, the minutes.
std::string Columns(long tenths, int degreeWidth) {
  char text[32];
  std::snprintf(text, sizeof text, "%*ld %04.1f", degreeWidth, tenths / kTenthsPerDegree,
                static_cast<double>(tenths % kTenthsPerDegree) / 10);
  return text;
}

// A value that rounds to zero tenths counts as positive: -0.0005 degrees is 0.3 of a tenth and
// gets N or E and no minus.
bool Negative(double deg) {
  return deg < 0 && TenthsOf(std::fabs(deg)) != 0;
}

long CircleTenths(double deg) {
  return (TenthsOf(deg) % kTenthsPerCircle + kTenthsPerCircle) % kTenthsPerCircle;
}

char DecName(double decDeg) {
  return Negative(decDeg) ? 'S' : 'N';
}

}  // namespace

std::string DegMinText(double deg, int degreeDigits) {
  return (Negative(deg) ? "-" : "") + Unsigned(TenthsOf(std::fabs(deg)), degreeDigits);
}

std::string LatText(double latDeg) {
  return Unsigned(TenthsOf(std::fabs(latDeg)), 2) + (Negative(latDeg) ? "S" : "N");
}

std::string LonText(double lonDeg) {
  return Unsigned(TenthsOf(std::fabs(lonDeg)), 3) + (Negative(lonDeg) ? "W" : "E");
}

std::string HourAngleText(double deg, int degreeDigits) {
  return Unsigned(CircleTenths(deg), degreeDigits);
}

std::string DecText(double decDeg) {
  return DecName(decDeg) + Unsigned(TenthsOf(std::fabs(decDeg)), 2);
}

std::string HourAngleColumns(double deg) {
  return Columns(CircleTenths(deg), 3);
}

std::string DecColumns(double decDeg) {
  return DecName(decDeg) + Columns(TenthsOf(std::fabs(decDeg)), 2);
}

std::string Tenths(const char* format, double value) {
  char text[48];
  const double rounded = std::round(value * 10) / 10;
  // -0.04 rounds to -0.0, which equals 0 and is replaced, so no minus sign is printed. `format`
  // must take exactly one double.
  std::snprintf(text, sizeof text, format, rounded == 0 ? 0.0 : rounded);
  return text;
}

std::string ArcminText(double arcmin) {
  return Tenths("%+.1f'", arcmin);
}

std::string BearingText(double deg) {
  char text[32];
  // The rounded value decides: 359.97 would print as 360.0, so it becomes 000.0.
  std::snprintf(text, sizeof text, "%05.1f°", std::round(deg * 10) / 10 >= 360 ? 0.0 : deg);
  return text;
}

}  // namespace sextaro::degmin
