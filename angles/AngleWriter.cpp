#include "angles/AngleWriter.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "angles/AngleMath.h"

namespace sextaro::angles {
namespace {

constexpr long kTenthsPerDegree = 600;
constexpr long kTenthsPerCircle = 360 * kTenthsPerDegree;
// Far beyond any angle the program works with, and well inside what the
// tenths of a minute can count in a long.
constexpr double kLargestDeg = 1e9;

// A value no text may show: printed, a NaN would come out as a plausible
// angle (the rounding of NaN is unspecified).
double Printable(double value, double largest) {
  if (!std::isfinite(value) || std::fabs(value) > largest) {
    throw std::logic_error("a value to print is not a finite angle: " + std::to_string(value));
  }
  return value;
}

long TenthsOf(double deg) {
  return std::lround(Printable(deg, kLargestDeg) * kTenthsPerDegree);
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

// "41°10'" from whole minutes (not negative).
std::string WholeMinutes(long minutes, int degreeDigits) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*ld°%02ld'", degreeDigits, minutes / 60, minutes % 60);
  return text;
}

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

std::string LatWholeMinutesText(double latDeg) {
  const long minutes = std::lround(std::fabs(Printable(latDeg, kLargestDeg)) * 60);
  return WholeMinutes(minutes, 1) + (latDeg < 0 && minutes != 0 ? "S" : "N");
}

std::string LonWholeMinutesText(double lonDeg) {
  const double lon = Wrap180Closed(Printable(lonDeg, kLargestDeg));
  const long minutes = std::lround(std::fabs(lon) * 60);
  return WholeMinutes(minutes, 3) + (lon < 0 && minutes != 0 ? "W" : "E");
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
  const double rounded = std::round(Printable(value, kLargestDeg) * 10) / 10;
  std::snprintf(text, sizeof text, format, rounded == 0 ? 0.0 : rounded);
  return text;
}

std::string ArcminText(double arcmin) {
  return Tenths("%+.1f'", arcmin);
}

std::string BearingText(double deg) {
  constexpr long kTenthsPerTurn = 3600;
  const long tenths = std::lround(Printable(deg, kLargestDeg) * 10);
  char text[32];
  std::snprintf(
      text, sizeof text, "%05.1f°",
      static_cast<double>((tenths % kTenthsPerTurn + kTenthsPerTurn) % kTenthsPerTurn) / 10);
  return text;
}

}  // namespace sextaro::angles
