/*
 * Holds the fixed table of the form's lines and turns a value, or the gap between two values, into
 * text. The kind in a line's row selects the branch in each of the three functions that switch on
 * it. Difference and DifferenceText are a pair: the first settles the unit and the second writes
 * it, so both must be given the same kind.
 */
#include "formcheck/FormLines.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "angles/AngleMath.h"
#include "angles/AngleWriter.h"

namespace sextaro::formcheck {

namespace {

using K = LineKind;

// InfoOf indexes this table by the enum's number, so the rows must stand in the order of Line. Two
// swapped rows would still compile and would give each line the other's key and kind.
constexpr std::array<FormLineInfo, kLineCount> kLines = {{
    {Line::Ut, "ut", K::Time},
    {Line::GhaHour, "gha_hour", K::HourAngle},
    {Line::Increment, "increment", K::HourAngle},
    {Line::V, "v", K::Arcmin},
    {Line::VCorr, "v_corr", K::Arcmin},
    {Line::Sha, "sha", K::HourAngle},
    {Line::Gha, "gha", K::HourAngle},
    {Line::DecHour, "dec_hour", K::Named},
    {Line::D, "d", K::Size},
    {Line::DCorr, "d_corr", K::Arcmin},
    {Line::Dec, "dec", K::Named},
    {Line::IndexCorr, "index_corr", K::Arcmin},
    {Line::Dip, "dip", K::Arcmin},
    {Line::Ha, "ha", K::Altitude},
    {Line::Refraction, "refraction", K::Arcmin},
    {Line::Sd, "sd", K::Arcmin},
    {Line::Parallax, "parallax", K::Arcmin},
    {Line::Ho, "ho", K::Altitude},
    {Line::ApLon, "ap_lon", K::Longitude},
    {Line::Lha, "lha", K::HourAngle},
    {Line::AssumedLat, "assumed_lat", K::Named},
    {Line::TabDec, "tab_dec", K::Named},
    {Line::DecIncrement, "dec_increment", K::Size},
    {Line::Names, "names", K::Names},
    {Line::TabAlt, "tab_alt", K::Altitude},
    {Line::DeltaD, "delta_d", K::TableDiff},
    {Line::DeltaDCorr, "delta_d_corr", K::Arcmin},
    {Line::TDiff, "t_diff", K::Size},
    {Line::DeltaT, "delta_t", K::TableDiff},
    {Line::DeltaTCorr, "delta_t_corr", K::Arcmin},
    {Line::LDiff, "l_diff", K::Size},
    {Line::DeltaL, "delta_l", K::TableDiff},
    {Line::DeltaLCorr, "delta_l_corr", K::Arcmin},
    {Line::Hc, "hc", K::Altitude},
    {Line::Z, "z", K::Bearing},
    {Line::Zn, "zn", K::Bearing},
    {Line::Intercept, "intercept", K::Intercept},
}};

constexpr double kSecondsPerDay = 86400;

// "+0.47": the table's differences to hundredths, never "-0.00".
std::string Hundredths(double value) {
  // -0.004 rounds to -0.0, which equals 0 and is replaced by a plain 0.0, so the text is "+0.00".
  const double rounded = std::round(value * 100) / 100;
  char text[32];
  std::snprintf(text, sizeof text, "%+.2f", rounded == 0 ? 0.0 : rounded);
  return text;
}

// "17:05:12", or "2026-12-31 00:00:02" for a time past the form's date.
std::string TimeText(double seconds, const almanac::CalendarTime& date) {
  // Round before splitting off the day: 86399.7 becomes 86400, which is day 1 at 00:00:00, where
  // rounding the seconds later could show 60 of them.
  const double whole = std::round(seconds);
  // floor, not truncation, keeps the time of day positive before 0h: -30 gives day -1 and 86370
  // seconds, which is 23:59:30 and is written with the earlier date.
  const int days = static_cast<int>(std::floor(whole / kSecondsPerDay));
  const long ofDay = std::lround(whole - days * kSecondsPerDay);
  char clock[64];
  std::snprintf(clock, sizeof clock, "%02ld:%02ld:%02ld", ofDay / 3600, ofDay / 60 % 60,
                ofDay % 60);
  if (days == 0) return clock;
  return almanac::DateText(almanac::DayAfter(date, days)) + " " + clock;
}

}  // namespace

const std::array<FormLineInfo, kLineCount>& Lines() {
  return kLines;
}

const FormLineInfo& InfoOf(Line line) {
  return kLines[static_cast<std::size_t>(line)];
}

std::optional<Line> LineOfKey(std::string_view key) {
  for (const FormLineInfo& info : kLines)
    if (info.Key == key) return info.Id;
  return std::nullopt;
}

std::string ValueText(LineKind kind, double value, const almanac::CalendarTime& date) {
  switch (kind) {
    case K::Time:
      return TimeText(value, date);
    case K::HourAngle:
      return angles::HourAngleText(value);
    case K::Longitude:
      return angles::LonText(value);
    case K::Named:
      return angles::LatText(value);
    case K::Altitude:
      return angles::DegMinText(value);
    case K::Arcmin:
      return angles::ArcminText(value);
    case K::Size:
      return angles::Tenths("%.1f'", std::fabs(value));
    case K::TableDiff:
      return Hundredths(value);
    case K::Bearing:
      return angles::Tenths("%05.1f", angles::Wrap360(value));
    case K::Intercept:
      // The sign goes into the word: -4.2 is written "4.2 away", and zero counts as toward.
      return angles::Tenths("%.1f", std::fabs(value)) + (value >= 0 ? " toward" : " away");
    case K::Names:
      return value != 0 ? "contrary" : "same";
  }
  throw std::logic_error("a line of no kind");
}

double Difference(LineKind kind, double given, double expected) {
  switch (kind) {
    case K::HourAngle:
      // 0.5 given against 359.5 expected is -359 by subtraction; Wrap180 makes it 1 degree, so the
      // result is 60 minutes and not -21540.
      return angles::Wrap180(given - expected) * 60;
    case K::Longitude:
      return angles::Wrap180(given - expected) * 60;
    case K::Named:
    case K::Altitude:
      return (given - expected) * 60;
    case K::Bearing:
      return angles::Wrap180(given - expected);
    default:
      // The remaining kinds are already in the unit to be shown. For an intercept the signs count:
      // 4.2 toward against 4.2 away is 8.4.
      return given - expected;
  }
}

std::string DifferenceText(LineKind kind, double difference) {
  switch (kind) {
    case K::Time:
      return angles::Tenths("%+.0f s", difference);
    case K::TableDiff:
      return Hundredths(difference);
    case K::Bearing:
      return angles::Tenths("%+.1f", difference) + "°";
    case K::Intercept:
      return angles::Tenths("%+.1f NM", difference);
    case K::Names:
      return "";
    default:
      // Angles other than bearings were multiplied by 60 in Difference, so they share the
      // arc-minute text with corrections and sizes.
      return angles::ArcminText(difference);
  }
}

}  // namespace sextaro::formcheck
