// The time scales behind an instant: UT1 for the Earth's rotation, TT for the
// ephemerides.
#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <string>

#include "almanac/Calendar.h"
#include "almanac/DeltaT.h"
#include "almanac/Time.h"

namespace sextaro::almanac {
namespace {

constexpr int kFirstUtcYear = 1960;

// Status of an ERFA time call: below 0 a bad date. +1, ERFA's "dubious
// year" past its leap-second table, still converts UTC to UT1 with a DUT1
// given; LeapSecondWarning says so where it matters.
void Check(int status, const char* what) {
  if (status < 0) throw TimeError(std::string("cannot convert the time: ") + what);
}

// Whether ERFA's leap-second table vouches for TAI-UTC on that day.
bool LeapSecondsKnown(const CalendarTime& time, double dayFraction) {
  double dat = 0;
  return eraDat(time.Year, time.Month, time.Day, dayFraction, &dat) == 0;
}

double DayFraction(const CalendarTime& time, double second) {
  return ((time.Hour * 60.0 + time.Minute) * 60.0 + second) / ERFA_DAYSEC;
}

}  // namespace

void CheckDut1(double dut1Seconds) {
  if (!(std::abs(dut1Seconds) < kDut1LimitSeconds))
    throw TimeError(
        "DUT1 must be a number of seconds above -0.9 and below 0.9 (UT1 - UTC is "
        "kept below 0.9 s)");
}

std::optional<std::string> LeapSecondWarning(const CalendarTime& time,
                                             std::optional<double> dut1Seconds) {
  if (!dut1Seconds || time.Year < kFirstUtcYear) return std::nullopt;
  if (LeapSecondsKnown(time, DayFraction(time, 0))) return std::nullopt;
  return "past ERFA's leap seconds: UT1 taken as UTC + DUT1";
}

Instant InstantOf(const CalendarTime& time, std::optional<double> dut1Seconds,
                  std::optional<double> deltaTSeconds) {
  if (auto problem = CalendarProblem(time)) throw TimeError(*problem);
  if (dut1Seconds) CheckDut1(*dut1Seconds);
  if (deltaTSeconds) CheckDeltaT(*deltaTSeconds);
  Instant out;
  const bool utc = dut1Seconds.has_value() && time.Year >= kFirstUtcYear;
  if (utc) {
    double utc1 = 0;
    double utc2 = 0;
    Check(eraDtf2d("UTC", time.Year, time.Month, time.Day, time.Hour, time.Minute, time.Second,
                   &utc1, &utc2),
          "UTC calendar");
    Check(eraUtcut1(utc1, utc2, *dut1Seconds, &out.Ut1Jd1, &out.Ut1Jd2), "UTC to UT1");
    const double dayFraction = DayFraction(time, time.Second);
    if (!deltaTSeconds && LeapSecondsKnown(time, dayFraction)) {
      // TT from UTC through TAI: exact while the leap seconds are known.
      double tai1 = 0;
      double tai2 = 0;
      Check(eraUtctai(utc1, utc2, &tai1, &tai2), "UTC to TAI");
      Check(eraTaitt(tai1, tai2, &out.TtJd1, &out.TtJd2), "TAI to TT");
      return out;
    }
    const double dt = deltaTSeconds
                          ? *deltaTSeconds
                          : ModelDeltaTSeconds(time.Year, time.Month, time.Day, dayFraction);
    out.TtJd1 = out.Ut1Jd1;
    out.TtJd2 = out.Ut1Jd2 + dt / ERFA_DAYSEC;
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
  const double dt = deltaTSeconds ? *deltaTSeconds
                                  : ModelDeltaTSeconds(time.Year, time.Month, time.Day,
                                                       DayFraction(time, second));
  out.TtJd1 = ut11;
  out.TtJd2 = ut12 + dt / ERFA_DAYSEC;
  return out;
}

double DeltaTOf(const Instant& instant) {
  return ((instant.TtJd1 - instant.Ut1Jd1) + (instant.TtJd2 - instant.Ut1Jd2)) * ERFA_DAYSEC;
}

Instant Later(const Instant& instant, double seconds) {
  Instant out = instant;
  out.Ut1Jd2 += seconds / ERFA_DAYSEC;
  out.TtJd2 += seconds / ERFA_DAYSEC;
  return out;
}

}  // namespace sextaro::almanac
