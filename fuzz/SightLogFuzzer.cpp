// The sight-log reader, toml++ included, fed any text: it refuses with
// SightLogError alone, and a log it takes holds only values the fix can work
// with: finite, within their ranges, times within 1900-2100, one place for
// each sight.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/Reference.h"
#include "sightlog/SightLog.h"

namespace sextaro::fuzz {
namespace {

// 1900-01-01T00:00 and 2101-01-01T00:00 as Julian Dates, a leap second over.
constexpr double kFirstJd = 2415020.5;
constexpr double kLastJd = 2488434.5 + 1.0 / 86400;

void CheckTime(const almanac::Instant& t, const std::string& what) {
  const double jd = t.Ut1Jd1 + t.Ut1Jd2;
  if (!(jd >= kFirstJd && jd <= kLastJd)) Fail(what + " time at JD " + Repr(jd));
  if (!std::isfinite(t.TtJd1 + t.TtJd2)) Fail(what + " TT not finite");
}

void CheckWithin(double value, double low, double high, const std::string& what) {
  if (!(value >= low && value <= high)) Fail(what + " " + Repr(value));
}

void Check(const sightlog::SightLog& log) {
  const fix::Observer& o = log.Observer;
  CheckWithin(o.HeightOfEyeM, 0, 100, "height of eye");
  CheckWithin(o.IndexErrorArcmin, -30, 30, "index error");
  CheckWithin(o.TemperatureC, -50, 50, "temperature");
  CheckWithin(o.PressureHpa, 900, 1100, "pressure");
  CheckTime(log.Dr.Time, "DR");
  CheckWithin(log.Dr.At.LatDeg, -90, 90, "DR latitude");
  CheckWithin(log.Dr.At.LonDeg, -180, 180, "DR longitude");
  CheckWithin(log.Dr.CourseDeg, 0, 360, "course");
  CheckWithin(log.Dr.SpeedKn, 0, 60, "speed");
  if (log.Sights.empty() || log.Places.size() != log.Sights.size()) Fail("sights and places");
  for (const fix::SightEntry& s : log.Sights) {
    CheckTime(s.Time, "sight");
    CheckWithin(s.HsDeg, 0, 90, "hs");
  }
}

}  // namespace
}  // namespace sextaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sextaro;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    fuzz::Check(sightlog::ReadSightLog(text, "sights.toml"));
  } catch (const sightlog::SightLogError&) {
    // A refusal in the reader's own words.
  }
  return 0;
}
