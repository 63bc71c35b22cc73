// sextaro-cli lunar: the time from the Moon. A lunar distance cleared step by
// step, the UT at which the almanac gives that distance, the watch error and,
// with an altitude taken, the longitude.
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "almanac/Time.h"
#include "angles/AngleWriter.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/NearestNames.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/Run.h"
#include "lunar/LunarWork.h"

namespace sextaro::cli {
namespace {

using angles::AngleKind;
using angles::ArcminText;
using angles::BearingText;
using angles::DegMinText;
using angles::Tenths;
using lunar::BodyClearing;
using lunar::Clearing;
using lunar::LunarRefused;
using lunar::LunarResult;
using lunar::MoonLimb;

// The options of one run. CLI11 fills the fields through references while it parses, so the object
// must outlive the parse. The two Given flags are set afterwards from the option counts, because
// an altitude of 0 does not tell whether the option was there.
struct LunarOptions {
  std::string BodyName;
  MoonLimb Limb = MoonLimb::Near;
  long double DistanceDeg = 0;
  std::string Time;
  angles::Position Dr;
  long double MoonHsDeg = 0;
  long double BodyHsDeg = 0;
  bool MoonHsGiven = false;
  bool BodyHsGiven = false;
  fix::Observer Observer;
  OutputOptions Output;
};

// Names the option a refusal from WorkLunar is about, so that the usage error points at what was
// typed. The switch has no default, so a value it does not list ends at the throw below.
const char* OptionOf(LunarRefused::About about) {
  switch (about) {
    case LunarRefused::About::Body:
      return "--body";
    case LunarRefused::About::Limb:
      return "--limb";
    case LunarRefused::About::Distance:
      return "--distance";
    case LunarRefused::About::MoonHs:
      return "--moon-hs";
    case LunarRefused::About::BodyHs:
      return "--body-hs";
    case LunarRefused::About::Time:
      return "--time";
  }
  throw std::logic_error("a lunar's entry without an option");
}

// Turns the parsed options into the sight to be worked. The body's name and the watch time are
// still plain text here, so this is where an unknown name or a malformed time becomes a
// UsageError, before any work or output.
lunar::LunarSight SightOf(const LunarOptions& o) {
  lunar::LunarSight sight;
  const std::optional<almanac::Body> body = almanac::FindBody(o.BodyName);
  if (!body)
    throw UsageError("--body", "unknown body \"" + o.BodyName + "\"" +
                                   DidYouMean(almanac::NearestBodyNames(o.BodyName)));
  sight.Body = *body;
  sight.Limb = o.Limb;
  // Angles are parsed as long double and narrowed only here, where the sight takes them.
  sight.DistanceDeg = static_cast<double>(o.DistanceDeg);
  try {
    sight.WatchTime = almanac::InstantOf(almanac::ParseTime(o.Time));
  } catch (const almanac::TimeError& e) {
    throw UsageError("--time", e.What);
  }
  // Copied only when given; otherwise the 0 held by the options would pass for a reading on the
  // horizon.
  if (o.MoonHsGiven) sight.MoonHsDeg = static_cast<double>(o.MoonHsDeg);
  if (o.BodyHsGiven) sight.BodyHsDeg = static_cast<double>(o.BodyHsDeg);
  return sight;
}

// Puts one number into a format, which must hold exactly one conversion for a double. It serves
// the distance rate in arc-minutes as well as seconds. The buffer cuts the result at 47
// characters, the fixed words of the format included.
std::string Seconds(const char* format, double seconds) {
  char text[48];
  std::snprintf(text, sizeof text, format, seconds);
  return text;
}

// "  label                   moon value      other value"
void Row(std::ostream& out, const std::string& label, const std::string& moon,
         const std::string& other = "") {
  // The first column is 26 wide with its two leading blanks. resize pads a shorter label but would
  // also cut a longer one, and it counts bytes, so labels should stay short and plain ASCII.
  std::string line = "  " + label;
  line.resize(26, ' ');
  line += moon;
  if (!other.empty()) {
    // The columns are counted in characters, not in the bytes of ° and '.
    std::size_t shown = 0;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx; leaving them out counts
    // ° once though it takes two bytes. A Moon value of 9 characters is thus followed by 8 blanks,
    // and one of 17 or more by a single blank.
    for (unsigned char c : moon) shown += (c & 0xC0) != 0x80;
    line += std::string(shown < 17 ? 17 - shown : 1, ' ') + other;
  }
  out << line << '\n';
}

// The altitude as read, or "computed" when there was no reading. `disc` adds the mark for a lower
// limb: the caller sets it for the Moon and the Sun, whose altitudes are taken that way, and not
// for a planet or star.
std::string HsText(const BodyClearing& b, bool disc) {
  if (!b.HsDeg) return "computed";
  return DegMinText(*b.HsDeg) + (disc ? " LL" : "");
}

std::string Sd(double arcmin) {
  return Tenths("%.1f'", arcmin);
}

std::string LimbName(MoonLimb limb) {
  return limb == MoonLimb::Near ? "near" : "far";
}

// Lays the working out in the order a navigator would check it: altitudes, semi-diameters,
// distance, time and, if there is one, longitude. It computes nothing itself apart from the
// apparent semi-diameters it asks for; the rest is formatted from the result.
void WriteText(std::ostream& out, const lunar::LunarSight& sight, const angles::Position& dr,
               const LunarResult& r) {
  const Clearing& c = r.Cleared;
  const BodyClearing& m = c.Moon;
  const BodyClearing& b = c.Other;
  // Of the other bodies only the Sun is measured to its limb, so for a planet or star the
  // semi-diameter cells stay blank and the row for the body's limb is left out.
  const bool sun = sight.Body.Kind == almanac::BodyKind::Sun;
  const std::string& name = sight.Body.Name;
  out << "Lunar distance: the Moon's " << LimbName(sight.Limb) << " limb to " << name << '\n'
      << "  watch time  " << almanac::IsoText(sight.WatchTime) << "   DR "
      << angles::LatText(static_cast<double>(dr.LatDeg)) << ' '
      << angles::LonText(static_cast<double>(dr.LonDeg)) << "\n\n";
  out << "Altitudes at the UT found\n";
  Row(out, "", "Moon", name);
  Row(out, "Hs", HsText(m, true), HsText(b, sun));
  // Index and dip correct a sextant reading, so the rows appear when at least one altitude was
  // measured, and the cell of a computed one is blank.
  if (m.HsDeg || b.HsDeg) {
    Row(out, "index", m.HsDeg ? ArcminText(m.IndexArcmin) : "",
        b.HsDeg ? ArcminText(b.IndexArcmin) : "");
    Row(out, "dip", m.HsDeg ? ArcminText(m.DipArcmin) : "", b.HsDeg ? ArcminText(b.DipArcmin) : "");
  }
  Row(out, "apparent, centre", DegMinText(m.ApparentAltDeg), DegMinText(b.ApparentAltDeg));
  Row(out, "refraction", ArcminText(m.RefractionArcmin), ArcminText(b.RefractionArcmin));
  Row(out, "parallax", ArcminText(m.ParallaxArcmin), ArcminText(b.ParallaxArcmin));
  Row(out, "geocentric", DegMinText(m.GeocentricAltDeg), DegMinText(b.GeocentricAltDeg));
  Row(out, "azimuth", BearingText(m.AzimuthDeg), BearingText(b.AzimuthDeg));
  out << "Semi-diameters\n";
  Row(out, "SD", Sd(m.SdArcmin), sun ? Sd(b.SdArcmin) : "");
  Row(out, "augmentation", ArcminText(m.AugmentationArcmin),
      sun ? ArcminText(b.AugmentationArcmin) : "");
  Row(out, "contraction", ArcminText(m.ContractionArcmin),
      sun ? ArcminText(b.ContractionArcmin) : "");
  Row(out, "as seen", Sd(m.ApparentSdArcmin()), sun ? Sd(b.ApparentSdArcmin()) : "");
  out << "Distance\n";
  Row(out, "sextant", DegMinText(c.SextantDeg));
  Row(out, "index", ArcminText(c.IndexArcmin));
  Row(out, "Moon's " + LimbName(sight.Limb) + " limb", ArcminText(c.MoonSdArcmin));
  if (sun) Row(out, "Sun's near limb", ArcminText(c.BodySdArcmin));
  // The note is joined to the Moon's value, not passed as the other column, so it follows directly
  // after three blanks.
  Row(out, "apparent", DegMinText(c.ApparentDeg) + "   centre to centre, from the ship");
  Row(out, "cleared", DegMinText(c.ClearedDeg) + "   from the Earth's centre");
  out << "Time\n";
  Row(out, "UT", almanac::IsoText(r.Ut));
  // The sign is that of watch time minus UT: positive means the watch is ahead, and the correction
  // is to subtract it. With an error of +12.0 s a watch showing 15:02:00 stands for 15:01:48 UT.
  Row(out, "watch error",
      Seconds("%+.1f s", r.WatchErrorS) +
          (r.WatchErrorS >= 0 ? " (the watch is fast)" : " (the watch is slow)"));
  Row(out, "sensitivity", Seconds("%.0f s of time for 1' of distance", r.SensitivitySPerArcmin));
  Row(out, "distance rate", Seconds("%+.2f' a minute", r.DistanceRateArcminPerMin));
  if (!r.Longitude) return;
  const lunar::LongitudeByAltitude& l = *r.Longitude;
  out << "Longitude by the " << (l.FromMoon ? "Moon" : name) << "'s altitude at the UT found\n";
  Row(out, "Ho", DegMinText(l.HoDeg) + "   geocentric, from the clearing");
  Row(out, "GHA", angles::HourAngleText(l.GhaDeg, 3) + "   Dec " + angles::LatText(l.DecDeg));
  // A longitude can be attempted and still not be found. The report then gives the reason in place
  // of the value, and RunLunar ends with PartlyFailed once the report is out.
  if (l.Sight.LonDeg) {
    Row(out, "longitude",
        angles::LonText(*l.Sight.LonDeg) + "   azimuth " + BearingText(l.Sight.AzimuthDeg));
  } else {
    Row(out, "longitude", "none");
    out << "  " << l.Sight.Problem << '\n';
  }
}

// One body's clearing as an object with the same keys whether or not its altitude was measured; a
// reader tells the two cases apart by hs_deg, which is null for a computed altitude.
nlohmann::ordered_json BodyJson(const BodyClearing& b) {
  nlohmann::ordered_json j;
  // The explicit ordered_json gives both branches a common type, so that nullptr becomes a JSON
  // null.
  j["hs_deg"] = b.HsDeg ? nlohmann::ordered_json(*b.HsDeg) : nullptr;
  j["index_arcmin"] = b.IndexArcmin;
  j["dip_arcmin"] = b.DipArcmin;
  j["apparent_alt_deg"] = b.ApparentAltDeg;
  j["refraction_arcmin"] = b.RefractionArcmin;
  j["parallax_arcmin"] = b.ParallaxArcmin;
  j["geocentric_alt_deg"] = b.GeocentricAltDeg;
  j["azimuth_deg"] = b.AzimuthDeg;
  j["sd_arcmin"] = b.SdArcmin;
  j["augmentation_arcmin"] = b.AugmentationArcmin;
  j["contraction_arcmin"] = b.ContractionArcmin;
  return j;
}

// The same result as WriteText gives, but as unrounded numbers with the unit in each key;
// NumberText does the rounding when they are written. Keys come out in the order they are set
// here, since ordered_json keeps insertion order. Unlike the text, it includes the semi-diameter
// fields for a planet or star too.
nlohmann::ordered_json ResultJson(const lunar::LunarSight& sight, const angles::Position& dr,
                                  const LunarResult& r) {
  const Clearing& c = r.Cleared;
  nlohmann::ordered_json j;
  j["body"] = sight.Body.Name;
  j["limb"] = LimbName(sight.Limb);
  j["watch_time"] = almanac::IsoText(sight.WatchTime);
  j["dr_lat_deg"] = static_cast<double>(dr.LatDeg);
  j["dr_lon_deg"] = static_cast<double>(dr.LonDeg);
  j["moon"] = BodyJson(c.Moon);
  j["other"] = BodyJson(c.Other);
  j["sextant_distance_deg"] = c.SextantDeg;
  j["index_arcmin"] = c.IndexArcmin;
  j["moon_sd_arcmin"] = c.MoonSdArcmin;
  j["body_sd_arcmin"] = c.BodySdArcmin;
  j["apparent_distance_deg"] = c.ApparentDeg;
  j["cleared_distance_deg"] = c.ClearedDeg;
  j["ut"] = almanac::IsoText(r.Ut);
  j["watch_error_s"] = r.WatchErrorS;
  j["sensitivity_s_per_arcmin"] = r.SensitivitySPerArcmin;
  j["distance_rate_arcmin_per_min"] = r.DistanceRateArcminPerMin;
  if (r.Longitude) {
    const lunar::LongitudeByAltitude& l = *r.Longitude;
    // Exactly one of lon_deg and problem is null, so a reader can test either. The whole object is
    // null when no longitude was attempted.
    j["longitude"] = {
        {"from", l.FromMoon ? "Moon" : sight.Body.Name},
        {"ho_deg", l.HoDeg},
        {"gha_deg", l.GhaDeg},
        {"dec_deg", l.DecDeg},
        {"lon_deg", l.Sight.LonDeg ? nlohmann::ordered_json(*l.Sight.LonDeg) : nullptr},
        {"problem", l.Sight.LonDeg ? nullptr : nlohmann::ordered_json(l.Sight.Problem)}};
  } else {
    j["longitude"] = nullptr;
  }
  return j;
}

// Works the lunar and writes it. The order matters: the sight is built and worked before
// WriteOutput is called, so refused input starts no output, and a missing longitude is reported
// only after the time has been written.
void RunLunar(const LunarOptions& o) {
  const lunar::LunarSight sight = SightOf(o);
  // The work takes a position in double; the one in the options is kept for the report.
  const fix::Position dr{static_cast<double>(o.Dr.LatDeg), static_cast<double>(o.Dr.LonDeg)};
  LunarResult result;
  try {
    result = lunar::WorkLunar(sight, o.Observer, dr);
  } catch (const LunarRefused& e) {
    throw UsageError(OptionOf(e.Of), e.what());
  }
  WriteOutput(o.Output.Path, [&](std::ostream& out) {
    if (o.Output.Format == OutputFormat::Json)
      WriteJsonDocument(out, ResultJson(sight, o.Dr, result));
    else
      WriteText(out, sight, o.Dr, result);
  });
  // Thrown after the output because the UT and the watch error hold without the longitude; the
  // caller gets both the report and the failure.
  if (result.Longitude && !result.Longitude->Sight.LonDeg)
    throw PartlyFailed("no longitude: " + result.Longitude->Sight.Problem);
}

}  // namespace

// Registers the command and its options; the work itself starts from the callback, once CLI11 has
// parsed the command line.
void AddLunarCommand(CLI::App& app) {
  CLI::App* cmd = AddCommand(
      app, "lunar",
      "The time from a lunar distance: the distance cleared, the UT and the watch error",
      {"sextaro-cli lunar --body Sun --limb near --distance \"56 58.5\" \\\n"
       "      --time 2027-01-02T15:02:00Z --dr \"35 00N 075 20W\" --moon-hs \"25 29.1\" \\\n"
       "      --body-hs \"24 54.1\" --height-of-eye-m 3 --index-error 1.2",
       "sextaro-cli lunar --body Aldebaran --limb far --distance \"63 08.9\" \\\n"
       "      --time 2026-12-18T06:03:00Z --dr \"35N 145W\" --index-error 1.2 --format json"},
      "The watch time is taken as UT to be corrected. The Moon's and the Sun's altitudes are "
      "of the lower limb, a planet's or star's of its centre; an altitude not given is "
      "computed at the DR. The Sun is measured from the Moon's near limb, to the Sun's near "
      "limb; a planet by its centre. With an altitude (--body-hs, else --moon-hs) the "
      "longitude follows by a time sight from the DR latitude.");
  // Shared because this function returns before parsing begins. The options below hold plain
  // references into the object, and the callback's copy of the pointer keeps it alive for them.
  auto o = std::make_shared<LunarOptions>();
  cmd->add_option("--body", o->BodyName, "The Sun, a planet or a star")
      ->type_name("NAME")
      ->required();
  AddWordOption(*cmd, "--limb", o->Limb,
                OptionWords<MoonLimb>{{"near", MoonLimb::Near}, {"far", MoonLimb::Far}},
                "The Moon's limb measured from: the one nearer the body, or the one away")
      ->required();
  AddAngleOption(*cmd, "--distance", o->DistanceDeg, AngleKind::Direction,
                 "The sextant's reading of the distance")
      ->required();
  cmd->add_option("--time", o->Time, "The watch time of the distance, as UT to be corrected")
      ->type_name("WATCH_TIME")
      ->required();
  AddPositionOption(*cmd, "--dr", o->Dr, "The DR position at the watch time")->required();
  CLI::Option* moonHs = AddAngleOption(*cmd, "--moon-hs", o->MoonHsDeg, AngleKind::Altitude,
                                       "The Moon's lower limb, sextant altitude");
  CLI::Option* bodyHs = AddAngleOption(*cmd, "--body-hs", o->BodyHsDeg, AngleKind::Altitude,
                                       "The other body's sextant altitude (the Sun's lower limb)");
  // These four write straight into the Observer. An option not given leaves the Observer's own
  // initial value, so the defaults quoted in the help must agree with that type.
  AddNumberOption(
      *cmd, "--height-of-eye-m", [o](double m) { o->Observer.HeightOfEyeM = m; }, 0, 100,
      "Height of eye, metres (default 0)", "M");
  AddNumberOption(
      *cmd, "--index-error", [o](double arcmin) { o->Observer.IndexErrorArcmin = arcmin; }, -30, 30,
      "Index error, arc-minutes, + on the arc (default 0)", "ARCMIN");
  AddNumberOption(
      *cmd, "--temperature", [o](double c) { o->Observer.TemperatureC = c; }, -50, 50,
      "Air temperature, Celsius (default 10)", "C");
  AddNumberOption(
      *cmd, "--pressure", [o](double hpa) { o->Observer.PressureHpa = hpa; }, 900, 1100,
      "Air pressure, hPa (default 1010)", "HPA");
  AddOutputOptions(*cmd, o->Output, {OutputFormat::Text, OutputFormat::Json});
  // The counts are known only after parsing, so they are read here and not at registration. The
  // option pointers stay good because the command owns its options.
  cmd->callback([o, moonHs, bodyHs] {
    o->MoonHsGiven = moonHs->count() > 0;
    o->BodyHsGiven = bodyHs->count() > 0;
    RunLunar(*o);
  });
}

}  // namespace sextaro::cli
