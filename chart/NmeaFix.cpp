/*
 * Formats a position and a time as the body of one GLL sentence, which the gps module then frames.
 * DegreesMinutes writes sizes without a sign, and GllSentence adds the hemisphere letters from the
 * signs.
 */
#include "chart/NmeaFix.h"

#include <cmath>
#include <cstdio>

#include "almanac/Calendar.h"
#include "gps/NmeaSentence.h"

namespace sextaro::chart {

namespace {

// Degrees and minutes run together, "4110.0000" or "07015.0000".
std::string DegreesMinutes(double deg, int degreeDigits) {
  // Rounding to whole ten-thousandths of a minute comes before the split, so minutes can't print
  // as 60.0000. 9.99999999 degrees rounds to 6000000, which splits into 10 degrees and 00.0000; 41
  // degrees 10 minutes is 24700000, giving 4110.0000.
  const long long tenThousandths = std::llround(std::fabs(deg) * 60 * 10000);
  char text[80];
  std::snprintf(text, sizeof text, "%0*lld%02lld.%04lld", degreeDigits, tenThousandths / 600000,
                tenThousandths % 600000 / 10000, tenThousandths % 10000);
  return text;
}

}  // namespace

std::string GllSentence(const fix::Position& at, const almanac::Instant& time) {
  const almanac::CalendarTime t = almanac::CalendarOf(time, almanac::TimePrecision::Second);
  char clock[48];
  std::snprintf(clock, sizeof clock, "%02d%02d%02d.00", t.Hour, t.Minute,
                static_cast<int>(t.Second));
  const std::string body = std::string(kNmeaTalker) + "GLL," + DegreesMinutes(at.LatDeg, 2) +
                           (at.LatDeg < 0 ? ",S," : ",N,") + DegreesMinutes(at.LonDeg, 3) +
                           (at.LonDeg < 0 ? ",W," : ",E,") + clock + ",A";
  return gps::FramedSentence(body);
}

}  // namespace sextaro::chart
