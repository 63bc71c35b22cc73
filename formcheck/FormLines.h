// The lines of a hand-worked sight form, in the order a navigator fills them
// in: the time and the almanac look-ups, the altitude corrections, then the
// HO-214 reduction. One entry per line: its key in the form's TOML, the kind
// of value it holds (how it is read, written and compared) and the values
// each kind is kept in.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "almanac/Calendar.h"

namespace sextaro::formcheck {

enum class Line {
  // The sight's time and the almanac.
  Ut,
  GhaHour,
  Increment,
  V,
  VCorr,
  Sha,
  Gha,
  DecHour,
  D,
  DCorr,
  Dec,
  // Hs to Ho.
  IndexCorr,
  Dip,
  Ha,
  Refraction,
  Sd,
  Parallax,
  Ho,
  // The HO-214 reduction.
  ApLon,
  Lha,
  AssumedLat,
  TabDec,
  DecIncrement,
  Names,
  TabAlt,
  DeltaD,
  DeltaDCorr,
  TDiff,
  DeltaT,
  DeltaTCorr,
  LDiff,
  DeltaL,
  DeltaLCorr,
  Hc,
  Z,
  Zn,
  Intercept,
};
inline constexpr std::size_t kLineCount = static_cast<std::size_t>(Line::Intercept) + 1;

// How a line's value is held:
//   Time        seconds of UT from 0h of the form's date
//   HourAngle   degrees, 0 to 360 (GHA, SHA, LHA, the increment)
//   Longitude   degrees, east positive, named E or W
//   Named       degrees, north positive, named N or S (latitudes, declinations)
//   Altitude    degrees
//   Arcmin      signed arc-minutes (a correction as it is applied)
//   Size        arc-minutes without a sign (the almanac's d, a difference)
//   TableDiff   the table's change of altitude per minute, signed (-0.47)
//   Bearing     degrees to a tenth (Z, Zn)
//   Intercept   nautical miles, toward positive
//   Names       1 for contrary names, 0 for same
enum class LineKind {
  Time,
  HourAngle,
  Longitude,
  Named,
  Altitude,
  Arcmin,
  Size,
  TableDiff,
  Bearing,
  Intercept,
  Names,
};

struct FormLineInfo {
  Line Id;
  std::string_view Key;  // "gha_hour"
  LineKind Kind;
};

// Every line, in the form's order.
const std::array<FormLineInfo, kLineCount>& Lines();
const FormLineInfo& InfoOf(Line line);
std::optional<Line> LineOfKey(std::string_view key);

// A value as a navigator writes it on the form: "254°59.4'", "41°10.0'N",
// "-2.8'", "+0.47", "123.4", "4.2 toward", "contrary". A time is written
// "17:05:12" on the form's `date`, and with the date it falls on past that
// day ("2026-12-31 00:00:02").
std::string ValueText(LineKind kind, double value, const almanac::CalendarTime& date = {});

// given - expected in the unit of the kind (arc-minutes for angles, the
// short way round for hour angles; seconds, degrees, NM, the table's units),
// as a signed text with its unit: "+60.0'", "-3 s", "+0.02".
double Difference(LineKind kind, double given, double expected);
std::string DifferenceText(LineKind kind, double difference);

}  // namespace sextaro::formcheck
