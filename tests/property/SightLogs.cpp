#include "tests/property/SightLogs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "almanac/Almanac.h"
#include "almanac/Time.h"
#include "tests/property/InputTexts.h"

namespace sextaro::testing {

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr double kNmPerDeg = 60;

std::string Formatted(const char* format, auto... values) {
  char text[128];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

bool HasLimb(const almanac::Body& body) {
  return body.Kind == almanac::BodyKind::Sun || body.Kind == almanac::BodyKind::Moon;
}

struct Air {
  double HeightOfEyeM;
  double IndexErrorArcmin;
  double TemperatureC;
  double PressureHpa;
};

Air RandomAir(Random& random) {
  return {random.Uniform(0, 30), std::round(random.Uniform(-4, 4) * 10) / 10,
          std::round(random.Uniform(-20, 40)), std::round(random.Uniform(960, 1050))};
}

std::string ObserverTable(const Air& air, Random& random) {
  std::string text = "[observer]\n";
  if (random.OneIn(2)) {
    text += Formatted("height_of_eye_m = %.1f\n", air.HeightOfEyeM);
  } else {
    text += Formatted("height_of_eye_ft = %.1f\n", air.HeightOfEyeM / 0.3048);
  }
  text += Formatted("index_error_arcmin = %.1f\n", air.IndexErrorArcmin);
  text +=
      Formatted("temperature_c = %.0f\npressure_hpa = %.0f\n", air.TemperatureC, air.PressureHpa);
  return text;
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// How a log writes its values: times and angles as strings, or (random logs
// now and then) as TOML's own date-times and plain numbers of degrees.
struct LogStyle {
  bool TomlTimes = false;
  bool NumberAltitudes = false;
  bool TenthsOfSeconds = false;
};

std::string TimeValue(Seconds time, const LogStyle& style, Random& random) {
  if (style.TomlTimes) return IsoTimeText(time);
  std::string text = TimeText(time, random);
  if (style.TenthsOfSeconds && text.size() >= 19) {
    text.insert(19, "." + std::to_string(random.Below(10)));
  }
  return Quoted(text);
}

std::string DrTable(Seconds time, long latTenths, long lonTenths, std::optional<double> courseDeg,
                    double speedKn, const LogStyle& style, Random& random) {
  std::string text = "\n[dr]\ntime = " + TimeValue(time, style, random) + "\n";
  text += "lat = " + Quoted(AngleText(latTenths, AngleNames::Latitude, random)) + "\n";
  text += "lon = " + Quoted(AngleText(lonTenths, AngleNames::Longitude, random)) + "\n";
  if (courseDeg) text += Formatted("course_deg = %.1f\nspeed_kn = %.1f\n", *courseDeg, speedKn);
  return text;
}

// `hs` is the TOML value as written: a quoted angle or a number.
std::string SightTable(Seconds time, const almanac::Body& body, const char* limb,
                       const std::string& hs, const LogStyle& style, Random& random) {
  std::string text = "\n[[sight]]\ntime = " + TimeValue(time, style, random) + "\n";
  text += "body = " + Quoted(body.Name) + "\nhs = " + hs + "\n";
  if (HasLimb(body)) text += "limb = " + Quoted(limb) + "\n";
  return text;
}

// The true position, run along a rhumb line (Bowditch, rhumb-line sailing).
struct LatLon {
  double Lat;
  double Lon;
};

LatLon AlongRhumb(LatLon from, double courseDeg, double distanceNm) {
  const double dLat = distanceNm * std::cos(courseDeg * kDeg) / kNmPerDeg;
  const double lat = from.Lat + dLat;
  const double dPsi = std::log(std::tan(std::numbers::pi / 4 + lat * kDeg / 2) /
                               std::tan(std::numbers::pi / 4 + from.Lat * kDeg / 2));
  const double q = std::fabs(dLat) > 1e-9 ? dLat * kDeg / dPsi : std::cos(from.Lat * kDeg);
  double lon = from.Lon + distanceNm * std::sin(courseDeg * kDeg) / kNmPerDeg / q;
  lon = std::remainder(lon, 360.0);
  return {lat, lon};
}

// Hc and Zn from the navigational triangle (Bowditch): sin Hc = sin L sin d +
// cos L cos d cos LHA; tan Zn = -cos d sin LHA / (sin d cos L - cos d sin L cos LHA).
struct Altaz {
  double HcDeg;
  double ZnDeg;
};

Altaz AltazAt(LatLon at, double ghaDeg, double decDeg) {
  const double lha = (ghaDeg + at.Lon) * kDeg;
  const double lat = at.Lat * kDeg;
  const double dec = decDeg * kDeg;
  const double hc =
      std::asin(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(lha));
  const double zn =
      std::atan2(-std::cos(dec) * std::sin(lha),
                 std::sin(dec) * std::cos(lat) - std::cos(dec) * std::sin(lat) * std::cos(lha));
  return {hc / kDeg, std::fmod(zn / kDeg + 360, 360)};
}

// Ho from the apparent altitude Ha of the limb observed: refraction by
// Bennett's formula in the Nautical Almanac's form with its factor for the
// air, the limb to the centre by the semi-diameter (augmented for the Moon),
// the centre's parallax from sin p = sin HP cos h.
double HoFromHa(double haDeg, double sdArcmin, double hpArcmin, int limbSign, const Air& air) {
  const double f = 0.28 * air.PressureHpa / (air.TemperatureC + 273);
  const double refractionDeg = f * 0.0167 / std::tan((haDeg + 7.32 / (haDeg + 4.32)) * kDeg);
  const double hp = hpArcmin / 60 * kDeg;
  double centre = haDeg - refractionDeg;
  const double sd = sdArcmin / 60 * (1 + std::sin(hp) * std::sin(centre * kDeg));
  centre += limbSign * sd;
  return centre + std::asin(std::sin(hp) * std::cos(centre * kDeg)) / kDeg;
}

// Hs for a true Ho: the corrections undone by iterating Ha until it gives Ho,
// then the dip (1.76' sqrt(h), h in metres) and the index error put back.
double HsForHo(double hoDeg, double sdArcmin, double hpArcmin, int limbSign, const Air& air) {
  double ha = hoDeg;
  for (int i = 0; i < 8; ++i) ha += hoDeg - HoFromHa(ha, sdArcmin, hpArcmin, limbSign, air);
  return ha + (air.IndexErrorArcmin + 1.76 * std::sqrt(air.HeightOfEyeM)) / 60;
}

std::string AltitudeText(double deg) {
  const long tenths = std::lround(deg * 600);
  return Formatted("%ld %.1f", tenths / 600, static_cast<double>(tenths % 600) / 10);
}

almanac::Instant InstantAt(Seconds when) {
  return almanac::InstantOf(almanac::ParseTime(IsoTimeText(when)));
}

long TenthsOf(double deg) {
  return std::lround(deg * 600);
}

}  // namespace

SightLogCase RandomSightLog(Random& random) {
  const auto bodies = almanac::Bodies();
  const Seconds drTime = RandomSecond(random);
  long lat = AngleTenths(90, AngleNames::Latitude, random);
  if (random.OneIn(4)) lat = (lat < 0 ? -1 : 1) * random.Between(85 * 600, 90 * 600);
  std::optional<double> course;
  double speed = 0;
  if (!random.OneIn(3)) {
    course = static_cast<double>(random.Between(0, 3599)) / 10;
    speed = static_cast<double>(random.Between(0, 300)) / 10;
  }
  const LogStyle style{random.OneIn(8), random.OneIn(8), random.OneIn(6)};
  SightLogCase log;
  log.Text = ObserverTable(RandomAir(random), random) +
             DrTable(drTime, lat, AngleTenths(180, AngleNames::Longitude, random), course, speed,
                     style, random);
  // One log in four: repeated shots of one body a few minutes apart.
  const bool oneBody = random.OneIn(4);
  const almanac::Body& only = bodies[random.Below(bodies.size())];
  const long n = random.Between(1, 20);
  for (long i = 0; i < n; ++i) {
    const Seconds time =
        drTime + std::chrono::seconds(oneBody ? random.Between(0, 600)
                                              : random.Between(-6 * 3600, 6 * 3600));
    const almanac::Body& body = oneBody ? only : bodies[random.Below(bodies.size())];
    const long hsTenths = AngleTenths(90, AngleNames::Unnamed, random);
    const std::string hs = style.NumberAltitudes
                               ? Formatted("%.4f", static_cast<double>(hsTenths) / 600)
                               : Quoted(AngleText(hsTenths, AngleNames::Unnamed, random));
    log.Text += SightTable(time, body, random.OneIn(2) ? "lower" : "upper", hs, style, random);
  }
  if (random.OneIn(4)) {
    log.At = TimeText(drTime + std::chrono::seconds(random.Between(-3 * 3600, 9 * 3600)), random);
  }
  return log;
}

namespace {

// Sights from a known track; with `blunders`, about one in four of them is
// misread by 1 to 3 degrees (always the first), and the log has no truth.
SightLogCase SightsFromTrack(Random& random, bool blunders) {
  const auto bodies = almanac::Bodies();
  const Air air = RandomAir(random);
  const Seconds start = FirstSecond() + std::chrono::days(366) +
                        std::chrono::seconds(random.Between(0, 198L * 365 * 86400));
  // One track in four in the high latitudes. It starts within 87 degrees so
  // that the run (20 kn for up to six hours, 2 degrees) stays short of a pole,
  // where the truth would be no rhumb line.
  const double latDeg = random.OneIn(4) ? (random.OneIn(2) ? 1 : -1) * random.Uniform(75, 87)
                                        : random.Uniform(-75, 75);
  const LatLon trueStart{latDeg, random.Uniform(-180, 180)};
  std::optional<double> course;
  double speed = 0;
  if (!random.OneIn(3)) {
    course = static_cast<double>(random.Between(0, 3599)) / 10;
    speed = static_cast<double>(random.Between(10, 200)) / 10;
  }
  const double courseDeg = course.value_or(0);
  const LatLon drStart = [&](LatLon p) {
    p = AlongRhumb(p, 0, random.Uniform(-15, 15));
    return AlongRhumb(p, 90, random.Uniform(-15, 15));
  }(trueStart);
  SightLogCase log;
  const LogStyle style;
  log.Text =
      ObserverTable(air, random) +
      DrTable(start, TenthsOf(drStart.Lat), TenthsOf(drStart.Lon), course, speed, style, random);
  // A round of stars within twenty minutes, or a day's sights over four hours.
  const long spanSeconds = random.OneIn(2) ? 1200 : 4 * 3600;
  std::vector<Seconds> times;
  for (long i = random.Between(1, 20); i > 0; --i) {
    times.push_back(start + std::chrono::seconds(random.Between(0, spanSeconds)));
  }
  std::sort(times.begin(), times.end());

  std::vector<double> azimuths;
  for (const Seconds time : times) {
    const double hours = static_cast<double>((time - start).count()) / 3600;
    const LatLon observer = AlongRhumb(trueStart, courseDeg, speed * hours);
    const almanac::Instant instant = InstantAt(time);
    for (int attempt = 0; attempt < 40; ++attempt) {
      const almanac::Body& body = bodies[random.Below(bodies.size())];
      const almanac::Place place = almanac::PlaceOf(body, instant);
      const Altaz seen = AltazAt(observer, place.GhaDeg, place.DecDeg);
      if (seen.HcDeg < 15 || seen.HcDeg > 75) continue;
      const bool lower = random.OneIn(2);
      const int limbSign = !HasLimb(body) ? 0 : lower ? 1 : -1;
      double hs = HsForHo(seen.HcDeg, place.SdArcmin.value_or(0), place.HpArcmin.value_or(0),
                          limbSign, air);
      if (blunders && (azimuths.empty() || random.OneIn(4))) {
        hs += (random.OneIn(2) ? 1 : -1) * random.Uniform(1, 3);
      }
      log.Text += SightTable(time, body, lower ? "lower" : "upper", Quoted(AltitudeText(hs)), style,
                             random);
      azimuths.push_back(seen.ZnDeg);
      break;
    }
  }
  if (azimuths.empty() || blunders) return log;

  Seconds fixTime = times.back();
  if (random.OneIn(4)) {
    fixTime += std::chrono::seconds(random.Between(-3600, 2 * 3600));
    log.At = TimeText(fixTime, random);
  }
  const double hours = static_cast<double>((fixTime - start).count()) / 3600;
  const LatLon truth = AlongRhumb(trueStart, courseDeg, speed * hours);
  bool wellCrossed = false;
  for (std::size_t i = 0; i < azimuths.size(); ++i) {
    for (std::size_t j = i + 1; j < azimuths.size(); ++j) {
      wellCrossed |= std::fabs(std::sin((azimuths[i] - azimuths[j]) * kDeg)) >= 0.5;
    }
  }
  log.Truth = TruePosition{truth.Lat, truth.Lon, wellCrossed};
  return log;
}

}  // namespace

SightLogCase TrueSightLog(Random& random) {
  return SightsFromTrack(random, false);
}

SightLogCase BlunderedSightLog(Random& random) {
  return SightsFromTrack(random, true);
}

}  // namespace sextaro::testing
