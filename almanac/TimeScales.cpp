// The time scales behind an instant: UT1 for the Earth's rotation, TT for the
// ephemerides.
#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <string>

#include "almanac/Calendar.h"
#include "almanac/Time.h"

namespace sextaro::almanac {
namespace {

constexpr int kFirstUtcYear = 1960;

// Status of an ERFA time call: below 0 a bad date. +1, ERFA's "dubious
// year" past its leap-second table, still converts with the last TAI-UTC it
// knows; LeapSecondWarning says so where it matters.
void Check(int status, const char* what) {
  if (status < 0) throw TimeError(std::string("cannot convert the time: ") + what);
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

// Julian years from J2000.0, 2000-01-01 12h.
double DecimalYear(int year, int month, int day, double dayFraction) {
  const int days = DaysBetween({2000, 1, 1}, {year, month, day});
  return 2000.0 + (days - 0.5 + dayFraction) / ERFA_DJY;
}

}  // namespace

double TtMinusUt1(int year, int month, int day, double dayFraction) {
  if (year < kFirstUtcYear) return DeltaTBefore1960(DecimalYear(year, month, day, dayFraction));
  double dat = 0;
  Check(eraDat(year, month, day, dayFraction, &dat), "TAI-UTC");
  return dat + ERFA_TTMTAI;
}

void CheckDut1(double dut1Seconds) {
  if (!(std::abs(dut1Seconds) < kDut1LimitSeconds))
    throw TimeError(
        "DUT1 must be a number of seconds above -0.9 and below 0.9 (UT1 - UTC is "
        "kept below 0.9 s)");
}

std::optional<std::string> LeapSecondWarning(const CalendarTime& time,
                                             std::optional<double> dut1Seconds) {
  if (!dut1Seconds || time.Year < kFirstUtcYear) return std::nullopt;
  const double dayFraction = ((time.Hour * 60.0 + time.Minute) * 60.0) / ERFA_DAYSEC;
  double dat = 0;
  if (eraDat(time.Year, time.Month, time.Day, dayFraction, &dat) != 1) return std::nullopt;
  return "past ERFA's leap seconds: TAI-UTC taken as its last value";
}

Instant InstantOf(const CalendarTime& time, std::optional<double> dut1Seconds) {
  if (auto problem = CalendarProblem(time)) throw TimeError(*problem);
  if (dut1Seconds) CheckDut1(*dut1Seconds);
  Instant out;
  const bool utc = dut1Seconds.has_value() && time.Year >= kFirstUtcYear;
  if (utc) {
    double utc1 = 0;
    double utc2 = 0;
    Check(eraDtf2d("UTC", time.Year, time.Month, time.Day, time.Hour, time.Minute, time.Second,
                   &utc1, &utc2),
          "UTC calendar");
    double tai1 = 0;
    double tai2 = 0;
    Check(eraUtctai(utc1, utc2, &tai1, &tai2), "UTC to TAI");
    Check(eraTaitt(tai1, tai2, &out.TtJd1, &out.TtJd2), "TAI to TT");
    Check(eraUtcut1(utc1, utc2, *dut1Seconds, &out.Ut1Jd1, &out.Ut1Jd2), "UTC to UT1");
    return out;
  }
  // The time is UT1 itself (or, before UTC existed, UT plus the DUT1 given).
  // A 23:59:60 runs into the next day: UT1 has no leap seconds.
  double ut11 = 0;
  double ut12 = 0;
  const double second = time.Second >= 60 ? time.Second - 60 : time.Second;
  Check(eraDtf2d("UT1", time.Year, time.Month, time.Day, time.Hour, time.Minute, second, &ut11,
                 &ut12),
        "UT1 calendar");
  if (time.Second >= 60) ut12 += 60.0 / ERFA_DAYSEC;
  if (dut1Seconds) ut12 += *dut1Seconds / ERFA_DAYSEC;
  out.Ut1Jd1 = ut11;
  out.Ut1Jd2 = ut12;
  const double dayFraction = ((time.Hour * 60.0 + time.Minute) * 60.0 + second) / ERFA_DAYSEC;
  const double dt = TtMinusUt1(time.Year, time.Month, time.Day, dayFraction);
  out.TtJd1 = ut11;
  out.TtJd2 = ut12 + dt / ERFA_DAYSEC;
  return out;
}

Instant Later(const Instant& instant, double seconds) {
  Instant out = instant;
  out.Ut1Jd2 += seconds / ERFA_DAYSEC;
  out.TtJd2 += seconds / ERFA_DAYSEC;
  return out;
}

}  // namespace sextaro::almanac
