// ΔT from the observed values and a long-term model; see DeltaT.h.
#include "almanac/DeltaT.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "almanac/Calendar.h"
#include "almanac/Time.h"

namespace sextaro::almanac {
namespace {

constexpr int kFirstUtcYear = 1960;
// The year from which the long-term model alone gives ΔT.
constexpr double kLongTermYear = 2050;

// Julian years from J2000.0, 2000-01-01 12h.
double DecimalYear(int year, int month, int day, double dayFraction) {
  const int days = DaysBetween({2000, 1, 1}, {year, month, day, 0, 0, 0});
  return 2000.0 + (days - 0.5 + dayFraction) / ERFA_DJY;
}

// Espenak and Meeus (2006), "Polynomial expressions for Delta T", for 1900-1960.
double DeltaTBefore1960(double year) {
  if (year < 1920) {
    const double t = year - 1900;
    return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
  }
  if (year < 1941) {
    const double t = year - 1920;
    return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
  }
  const double t = year - 1950;
  return 29.07 + t * (0.407 + t * (-1.0 / 233 + t / 2547));
}

// Espenak and Meeus (2006) for 2050-2150, and its rate in seconds a year.
double LongTermDeltaT(double year) {
  const double u = (year - 1820) / 100;
  return -20 + 32 * u * u - 0.5628 * (2150 - year);
}
double LongTermRate(double year) {
  return 0.64 * (year - 1820) / 100 + 0.5628;
}

// The cubic (Hermite) from the last observed value, with no slope, at
// `lastYear` to the long-term expression's value and slope in 2050.
double BlendedDeltaT(double year, double lastYear, double lastValue) {
  const double span = kLongTermYear - lastYear;
  const double s = (year - lastYear) / span;
  const double endValue = LongTermDeltaT(kLongTermYear);
  const double endSlope = LongTermRate(kLongTermYear) * span;
  const double h00 = (1 + 2 * s) * (1 - s) * (1 - s);
  const double h01 = s * s * (3 - 2 * s);
  const double h11 = s * s * (s - 1);
  return h00 * lastValue + h01 * endValue + h11 * endSlope;
}

// The first year ERFA's leap-second table no longer vouches for (its
// "dubious year", a few years past the library's release), or 2101.
int FirstUnvouchedYear() {
  for (int year = kFirstUtcYear; year <= kLastYear; ++year) {
    double dat = 0;
    if (eraDat(year, 1, 1, 0.0, &dat) != 0) return year;
  }
  return kLastYear + 1;
}

}  // namespace

void CheckDeltaT(double deltaTSeconds) {
  if (!(deltaTSeconds >= kDeltaTLeastSeconds && deltaTSeconds <= kDeltaTMostSeconds))
    throw TimeError("ΔT must be a number of seconds from -30 to 400");
}

double ModelDeltaTSeconds(int year, int month, int day, double dayFraction) {
  const double decimalYear = DecimalYear(year, month, day, dayFraction);
  if (year < kFirstUtcYear) return DeltaTBefore1960(decimalYear);
  static const int kFirstUnvouchedYear = FirstUnvouchedYear();
  double dat = 0;
  if (year < kFirstUnvouchedYear) {
    eraDat(year, month, day, dayFraction, &dat);
    return dat + ERFA_TTMTAI;
  }
  if (decimalYear >= kLongTermYear) return LongTermDeltaT(decimalYear);
  eraDat(kFirstUnvouchedYear - 1, 12, 31, 0.0, &dat);
  return BlendedDeltaT(decimalYear, DecimalYear(kFirstUnvouchedYear, 1, 1, 0.0), dat + ERFA_TTMTAI);
}

}  // namespace sextaro::almanac
