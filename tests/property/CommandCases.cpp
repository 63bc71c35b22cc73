/*
 * Builds one random command line per call for the property test, as a list of separate arguments.
 * Angles are drawn in tenths of an arc-minute and then put into a randomly chosen written form, so
 * value and form vary independently. All draws come from the one Random passed in, so adding,
 * dropping or reordering a draw changes the cases that a seed and case number stand for. A fix
 * also carries its sight log and, where there is one, the true position to check against.
 */
#include "tests/property/CommandCases.h"

#include <cstdio>

#include "almanac/Almanac.h"
#include "tests/property/InputTexts.h"

namespace sextaro::testing {

namespace {

// The values go through C varargs, so their types must match the format exactly. Text beyond 63
// characters would be cut.
std::string Formatted(const char* format, auto... values) {
  char text[64];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// Both calls must get the same AngleNames: AngleText drops the sign of an Unnamed angle, which
// would turn south into north.
std::string Latitude(Random& random) {
  return AngleText(AngleTenths(90, AngleNames::Latitude, random), AngleNames::Latitude, random);
}

std::string Longitude(Random& random) {
  return AngleText(AngleTenths(180, AngleNames::Longitude, random), AngleNames::Longitude, random);
}

// Hour angles, true azimuths: from 0 up to 360, never 360 itself.
std::string FullCircle(Random& random) {
  // The remainder folds the upper limit, 216000 tenths, back to 0 and leaves 215999 (359 59.9) as
  // it is.
  return AngleText(AngleTenths(360, AngleNames::Unnamed, random) % (360 * 600), AngleNames::Unnamed,
                   random);
}

std::string Altitude(Random& random) {
  return AngleText(AngleTenths(90, AngleNames::Unnamed, random), AngleNames::Unnamed, random);
}

// A table latitude or declination: whole (or half) degrees named N or S.
std::string TableAngle(int wholeDeg, bool half, char name) {
  return Formatted(half ? "%d.5%c" : "%d%c", wholeDeg, name);
}

}  // namespace

// The two name letters are drawn even when the single-angle branch leaves them unused.
CliCase TableCase(Random& random) {
  CliCase c{{"table"}, "", std::nullopt};
  const char latName = random.OneIn(2) ? 'N' : 'S';
  const char decName = random.OneIn(2) ? 'N' : 'S';
  const int lat = static_cast<int>(random.Between(0, 90));
  const int dec = static_cast<int>(random.Between(0, 90));
  if (random.OneIn(4)) {
    // A small volume: two latitudes by two declinations.
    const int lastLat = std::min(lat + 1, 90);
    // Ranges are written low..high: latitude 41 N gives "41N..42N", and at 90 the clamp gives
    // "90N..90N". The declination range spans half a degree, as in "20N..20.5N".
    c.Arguments.insert(
        c.Arguments.end(),
        {"--lat", TableAngle(lat, false, latName) + ".." + TableAngle(lastLat, false, latName),
         "--dec", TableAngle(dec, false, decName) + ".." + TableAngle(dec, true, decName),
         "--names", random.Pick<std::string>({"same", "contrary", "both"})});
  } else {
    c.Arguments.insert(c.Arguments.end(), {"--lat", Latitude(random), "--dec",
                                           AngleText(AngleTenths(90, AngleNames::Latitude, random),
                                                     AngleNames::Latitude, random)});
  }
  c.Arguments.insert(c.Arguments.end(), {"--format", "json"});
  return c;
}

CliCase ReduceCase(Random& random) {
  // A braced list is evaluated from left to right, so the draws inside it have a fixed order.
  CliCase c{{"reduce", "--method", random.Pick<std::string>({"d", "dt", "dtl"}), "--lat",
             Latitude(random), "--lon", Longitude(random), "--dec",
             AngleText(AngleTenths(90, AngleNames::Latitude, random), AngleNames::Latitude, random),
             "--gha", FullCircle(random), "--ho", Altitude(random), "--format", "json"},
            "",
            std::nullopt};
  if (random.OneIn(3)) {
    c.Arguments.insert(c.Arguments.end(), {"--z-correction", random.OneIn(2) ? "on" : "off"});
  }
  return c;
}

CliCase IdentifyCase(Random& random) {
  CliCase c{{"identify", "--lat", Latitude(random), "--alt", Altitude(random)}, "", std::nullopt};
  if (random.OneIn(2)) {
    // Drawn as an unsigned 0 to 180, because the side is a separate E or W added after the angle,
    // which AngleText leaves without a letter.
    const long az = AngleTenths(180, AngleNames::Unnamed, random);
    c.Arguments.insert(c.Arguments.end(), {"--az", AngleText(az, AngleNames::Unnamed, random) +
                                                       (random.OneIn(2) ? " E" : " W")});
  } else {
    c.Arguments.insert(c.Arguments.end(), {"--zn", FullCircle(random)});
  }
  c.Arguments.insert(c.Arguments.end(), {"--format", "json"});
  return c;
}

CliCase AlmanacCase(Random& random) {
  const auto bodies = almanac::Bodies();
  CliCase c{{"almanac", bodies[random.Below(bodies.size())].Name, RandomTimeText(random),
             "--format", "json"},
            "",
            std::nullopt};
  if (random.OneIn(2)) {
    // Whole thousandths divided by 1000, so -250 becomes "-0.250" and the range is -0.899 to
    // 0.899.
    c.Arguments.insert(
        c.Arguments.end(),
        {"--dut1", Formatted("%.3f", static_cast<double>(random.Between(-899, 899)) / 1000)});
  }
  return c;
}

CliCase PlanCase(Random& random) {
  // Flooring drops the time of day, so the date stays within the years RandomSecond covers.
  const auto day = std::chrono::floor<std::chrono::days>(RandomSecond(random));
  CliCase c{{"plan", "--dr", Latitude(random) + " " + Longitude(random), "--date", DateText(day)},
            "",
            std::nullopt};
  if (random.OneIn(2)) {
    // Course and speed are given together or not at all. The course stops at 359.9, so 360.0 is
    // never written.
    c.Arguments.insert(
        c.Arguments.end(),
        {"--course", Formatted("%.1f", static_cast<double>(random.Between(0, 3599)) / 10),
         "--speed", Formatted("%.1f", static_cast<double>(random.Between(0, 600)) / 10)});
  }
  if (random.OneIn(2)) {
    c.Arguments.insert(c.Arguments.end(),
                       {"--twilight", random.Pick<std::string>({"morning", "evening", "both"})});
  }
  c.Arguments.insert(c.Arguments.end(), {"--format", "json"});
  return c;
}

CliCase FixCase(Random& random) {
  const std::uint64_t kind = random.Below(5);
  const SightLogCase log = kind < 2   ? RandomSightLog(random)
                           : kind < 4 ? TrueSightLog(random)
                                      : BlunderedSightLog(random);
  // The relative name must match the file RunCases writes into the folder the program runs in.
  CliCase c{{"fix", "sights.toml"}, log.Text, log.Truth};
  // A true log works out its position for this time when it has one, so the option must go with it
  // for the comparison to hold.
  if (log.At) c.Arguments.insert(c.Arguments.end(), {"--at", *log.At});
  if (random.OneIn(3)) c.Arguments.insert(c.Arguments.end(), {"--method", "ho214"});
  c.Arguments.insert(c.Arguments.end(), {"--format", "json"});
  return c;
}

}  // namespace sextaro::testing
