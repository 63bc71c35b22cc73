// The command line's angle and position reader fed any text: it refuses with
// AngleTextError alone, and an angle it takes is finite, its degrees and
// minutes not negative, the minutes below 60, the name one that the kind
// takes, and the value within the kind's range.
//
// Input: one byte that picks the kind (or a position), then the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "angles/AngleReader.h"
#include "fuzz/Reference.h"

namespace sextaro::fuzz {
namespace {

using angles::AngleKind;

struct Kind {
  AngleKind kind;
  long double low, high;  // the signed degrees it may take
  std::string_view names;
  bool highIncluded;
};

constexpr Kind kKinds[] = {
    {AngleKind::Latitude, -90, 90, "NS", true},       {AngleKind::Declination, -90, 90, "NS", true},
    {AngleKind::Longitude, -180, 180, "EW", true},    {AngleKind::HourAngle, 0, 360, "", false},
    {AngleKind::Direction, 0, 360, "", true},         {AngleKind::Altitude, -90, 90, "", true},
    {AngleKind::AzimuthAngle, -180, 180, "EW", true},
};

void CheckAngle(const angles::AngleParts& a, const Kind& kind, std::string_view text) {
  const long double degrees = a.Degrees();
  if (!std::isfinite(a.Deg) || !std::isfinite(a.Min) || !std::isfinite(degrees)) {
    Fail("not finite from " + Shown(text));
  }
  if (a.Deg < 0 || a.Min < 0 || a.Min >= 60) {
    Fail("degrees " + Repr(a.Deg) + ", minutes " + Repr(a.Min) + " from " + Shown(text));
  }
  const bool inRange =
      degrees >= kind.low && (kind.highIncluded ? degrees <= kind.high : degrees < kind.high);
  if (!inRange) Fail(Repr(static_cast<double>(degrees)) + " out of range from " + Shown(text));
  if (a.Name != 0 && kind.names.find(a.Name) == std::string_view::npos) {
    Fail(std::string("the name ") + a.Name + " taken from " + Shown(text));
  }
  if (kind.kind == AngleKind::AzimuthAngle && a.Name == 0) Fail("Az without E or W");
}

}  // namespace
}  // namespace sextaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sextaro;
  using namespace sextaro::fuzz;
  if (size < 1) return 0;
  const std::size_t pick = data[0] % (std::size(kKinds) + 1);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    if (pick == std::size(kKinds)) {
      const angles::Position p = angles::ParsePosition(text);
      if (!(std::fabs(p.LatDeg) <= 90) || !(std::fabs(p.LonDeg) <= 180)) {
        Fail("position " + Repr(static_cast<double>(p.LatDeg)) + " " +
             Repr(static_cast<double>(p.LonDeg)) + " from " + Shown(text));
      }
    } else {
      CheckAngle(angles::ParseAngleParts(text, kKinds[pick].kind), kKinds[pick], text);
    }
  } catch (const angles::AngleTextError&) {
    // A refusal in the reader's own words.
  }
  return 0;
}
