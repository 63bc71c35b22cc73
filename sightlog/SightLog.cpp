/*
 * Turns the text of a sight log into a checked SightLog, throwing SightLogError with the place of
 * the first problem found. ReadSightLog screens the raw text, parses it with toml++, then hands
 * each table to a Read function through a TableReader, which ties messages to the file and the
 * table's context. Order matters: the observer is read first because its height of eye and horizon
 * serve every sight, and the DR before the legs because its time bounds the first leg. ReadHorizon
 * and CheckHorizon merge a sight's own horizon keys with the observer's.
 */
#include "sightlog/SightLog.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "almanac/Calendar.h"
#include "almanac/Time.h"
#include "angles/AngleReader.h"
#include "sightlog/LimbKey.h"
#include "sightlog/TomlKeyDepth.h"
#include "sightlog/TomlSafeText.h"
#include "sightlog/TomlTable.h"

namespace sextaro::sightlog {

namespace {

// Reads one table of the log, each problem with its place.
class TableReader : public TomlTable<SightLogError> {
 public:
  using TomlTable::TomlTable;

  // An angle text in the command line's forms, or a TOML number of decimal
  // degrees (south and west negative).
  double Angle(const std::string& key, angles::AngleKind kind) const {
    // Three outcomes follow: a number is range-checked here, a string goes to ParseAngle, and
    // another type falls through to the last Fail.
    const toml::node& node = Need(key);
    if (node.is_number()) {
      // Latitude and altitude share the last case, 90. The limit applies on both sides of zero, so
      // callers that need a non-negative angle check the sign themselves, as ReadSight does.
      const double limit = kind == angles::AngleKind::Longitude   ? 180
                           : kind == angles::AngleKind::Direction ? 360
                                                                  : 90;
      const double value = *node.value<double>();
      // Written as a negated <= so that nan, which TOML allows as a float, is refused too: a plain
      // > would be false for nan and let it through.
      if (!(std::fabs(value) <= limit))
        Fail(key, NumberText(value) + " is out of range (-" + NumberText(limit) + " to " +
                      NumberText(limit) + " degrees)");
      return value;
    }
    try {
      if (node.is_string())
        return static_cast<double>(
            angles::ParseAngle(DecodedFromToml(*node.value<std::string>()), kind));
    } catch (const angles::AngleTextError& e) {
      // The angle parser knows nothing of the file, so its message is rethrown under the key it
      // came from.
      Fail(key, e.what());
    }
    Fail(key, "must be an angle such as \"35 12.4\"");
  }

  // Accepts a quoted time or TOML's own date-time; both end as an Instant through
  // almanac::InstantOf, which keeps later comparisons in one form.
  almanac::Instant Time(const std::string& key) const {
    const toml::node& node = Need(key);
    try {
      if (node.is_string())
        return almanac::InstantOf(almanac::ParseTime(DecodedFromToml(*node.value<std::string>())));
      if (const auto* dt = node.as_date_time()) {
        // TOML allows a date-time with no offset; taking it as UT would be a guess, so it is
        // refused.
        if (!dt->get().offset)
          Fail(key, "a TOML date-time without Z is a local time: write the UT time with Z");
        // The offset is held in minutes, so +00:00 passes like Z, while +01:00 (60) is refused
        // rather than converted.
        if (dt->get().offset->minutes != 0) Fail(key, "the time must be UT (Z)");
        const toml::date_time& t = dt->get();
        // TOML splits off the fraction of a second: 12 s and 500000000 ns become 12.5 s.
        return almanac::InstantOf({t.date.year, t.date.month, t.date.day, t.time.hour,
                                   t.time.minute, t.time.second + t.time.nanosecond * 1e-9});
      }
    } catch (const almanac::TimeError& e) {
      Fail(key, e.What);
    }
    // Reached by the remaining types, including a bare TOML date or a bare time of day, which are
    // not date-times.
    Fail(key, "must be a UT time such as \"2026-12-30T17:05:12Z\"");
  }
};

// Returns a reference into root, so root must outlive the result. A missing table has no source
// position, and its error names the file alone.
const toml::table& NeedTable(const toml::table& root, const std::string& name,
                             const std::string& fileName) {
  const toml::node* node = root.get(name);
  if (!node) throw SightLogError(fileName, "missing the [" + name + "] table");
  if (!node->is_table())
    throw SightLogError(TomlPlace(fileName, node->source()), name + " must be a table");
  return *node->as_table();
}

// The two horizon keys are allowed here but not read: ReadHorizon takes them afterwards, since its
// distance check needs the height of eye found here.
fix::Observer ReadObserver(const TableReader& t) {
  t.OnlyKeys({"height_of_eye_m", "height_of_eye_ft", "index_error_arcmin", "temperature_c",
              "pressure_hpa", "horizon", "horizon_distance_nm"});
  fix::Observer o;
  const bool metres = t.Has("height_of_eye_m");
  const bool feet = t.Has("height_of_eye_ft");
  if (metres && feet) t.Fail("height_of_eye_ft", "give the height of eye once, in m or in ft");
  if (!metres && !feet) t.Fail(t.Table().source(), "missing \"height_of_eye_m\"");
  // Exactly one of the two keys is present by now. The result is in metres either way; the 330 ft
  // limit is about 100.6 m, close to the metric one.
  o.HeightOfEyeM = metres ? t.Number("height_of_eye_m", 0, 100)
                          : fix::MetresFromFeet(t.Number("height_of_eye_ft", 0, 330));
  // The last argument is the value used when the key is left out, so these three are optional,
  // unlike the height of eye.
  o.IndexErrorArcmin = t.Number("index_error_arcmin", -30, 30, 0.0);
  o.TemperatureC = t.Number("temperature_c", -50, 50, 10.0);
  o.PressureHpa = t.Number("pressure_hpa", 900, 1100, 1010.0);
  return o;
}

fix::Track ReadDr(const TableReader& t) {
  t.OnlyKeys({"time", "lat", "lon", "course_deg", "speed_kn"});
  fix::Track dr;
  dr.Time = t.Time("time");
  // Without a position the fix is found from the lines alone.
  if (t.Has("lat") != t.Has("lon"))
    t.Fail(t.Has("lat") ? "lat" : "lon",
           "give lat and lon together, or neither for a fix from the lines alone");
  // With no position, At keeps its initial value; ReadSightLog records the difference in
  // DrHasPosition, which must be consulted before At is used.
  if (t.Has("lat")) {
    dr.At.LatDeg = t.Angle("lat", angles::AngleKind::Latitude);
    dr.At.LonDeg = t.Angle("lon", angles::AngleKind::Longitude);
  }
  // A run needs both; one alone would be taken with a zero for the other.
  if (t.Has("course_deg") != t.Has("speed_kn"))
    t.Fail(t.Has("course_deg") ? "course_deg" : "speed_kn",
           "give course_deg and speed_kn together, or neither");
  // The zero defaults can only apply to both together, after the check above: a DR without a run
  // is stationary.
  dr.CourseDeg = t.Number("course_deg", 0, 360, 0.0);
  dr.SpeedKn = t.Number("speed_kn", 0, 60, 0.0);
  return dr;
}

// What a sight's altitude is measured from, and the shore's distance for a
// dip short of the horizon; a sight's own keys, else the [observer]'s.
struct HorizonOf {
  fix::Horizon From = fix::Horizon::Sea;
  std::optional<double> DistanceNm;
};

// Starts from the fallback and overrides key by key, so a sight that gives only horizon =
// "dip_short" still inherits the observer's distance.
HorizonOf ReadHorizon(const TableReader& t, const HorizonOf& fallback, double heightOfEyeM) {
  HorizonOf h = fallback;
  if (t.Has("horizon")) {
    const std::string word = t.Text("horizon");
    static const std::pair<const char*, fix::Horizon> kWords[] = {
        {"sea", fix::Horizon::Sea},
        {"artificial", fix::Horizon::Artificial},
        {"bubble", fix::Horizon::Bubble},
        {"dip_short", fix::Horizon::DipShort}};
    // The match is exact and case-sensitive: "Sea" is refused.
    const auto* found = std::find_if(std::begin(kWords), std::end(kWords),
                                     [&](const auto& w) { return word == w.first; });
    if (found == std::end(kWords))
      t.Fail("horizon",
             "must be \"sea\", \"artificial\", \"bubble\" or \"dip_short\", not \"" + word + "\"");
    h.From = found->second;
  }
  if (t.Has("horizon_distance_nm")) {
    h.DistanceNm = t.Number("horizon_distance_nm", 0.01, 100);
    // The sea horizon's distance depends on the height of eye. A shore exactly at that distance is
    // accepted; one beyond it would be hidden behind the horizon and is refused.
    const double sea = fix::SeaHorizonDistanceNm(heightOfEyeM);
    if (*h.DistanceNm > sea) {
      char text[160];
      std::snprintf(text, sizeof text,
                    "the horizon is nearer than the shore: the sea horizon is %.2f NM off from "
                    "a height of eye of %.1f m (take horizon = \"sea\")",
                    sea, heightOfEyeM);
      t.Fail("horizon_distance_nm", text);
    }
  }
  return h;
}

// The horizon a sight ends with: a dip short of the horizon needs its
// distance, and only it takes one.
void CheckHorizon(const TableReader& t, const HorizonOf& h) {
  // Only the sight's own key counts here. With a dip_short observer at 2 NM, a sight with horizon
  // = "sea" passes although it inherits the 2 NM, which ReadSight then leaves out.
  const bool own = t.Has("horizon_distance_nm");
  if (h.From == fix::Horizon::DipShort && !h.DistanceNm)
    t.Fail(t.Has("horizon") ? t.Table().get("horizon")->source() : t.Table().source(),
           "a dip_short horizon needs horizon_distance_nm, the distance of the shore's waterline");
  if (h.From != fix::Horizon::DipShort && own)
    t.Fail("horizon_distance_nm", "only a dip_short horizon takes a distance");
}

// The horizon is settled before hs because it decides which range the reading may have, and the
// body before the limb because LimbOf depends on the body's kind.
fix::SightEntry ReadSight(const TableReader& t, const HorizonOf& observerHorizon,
                          double heightOfEyeM) {
  t.OnlyKeys(
      {"time", "body", "hs", "limb", "note", "horizon", "horizon_distance_nm", "lat", "lon"});
  fix::SightEntry s;
  s.Time = t.Time("time");
  const std::string name = t.Text("body");
  const std::optional<almanac::Body> body = almanac::FindBody(name);
  // Fail throws, so the dereferences of body below are reached only with a body found.
  if (!body) t.Fail("body", "unknown body \"" + name + "\"");
  s.Body = *body;
  const HorizonOf horizon = ReadHorizon(t, observerHorizon, heightOfEyeM);
  CheckHorizon(t, horizon);
  s.From = horizon.From;
  if (s.From == fix::Horizon::DipShort) s.HorizonDistanceNm = *horizon.DistanceNm;
  if (s.From == fix::Horizon::Artificial) {
    // The reading is twice the altitude, up to 180 degrees.
    s.HsDeg = t.Angle("hs", angles::AngleKind::Direction);
    // The Direction kind admits up to 360, so the tighter bound is set here. HsDeg keeps the
    // doubled reading: 70°24' for an altitude of 35°12'.
    if (!(s.HsDeg < 180)) t.Fail("hs", "an artificial horizon's reading is below 180°");
  } else {
    s.HsDeg = t.Angle("hs", angles::AngleKind::Altitude);
  }
  // Angle accepts negative numbers, so the sign is checked for both branches here; zero passes.
  if (s.HsDeg < 0) t.Fail("hs", "a sextant altitude is not negative");
  if (t.Has("lat") != t.Has("lon"))
    t.Fail(t.Has("lat") ? "lat" : "lon", "give the sight's DR as lat and lon together, or neither");
  if (t.Has("lat"))
    s.Dr = fix::Position{t.Angle("lat", angles::AngleKind::Latitude),
                         t.Angle("lon", angles::AngleKind::Longitude)};
  s.ObservedLimb = LimbOf(t, *body);
  if (t.Has("note")) s.Note = t.Text("note");
  return s;
}

// No defaults are passed here, in contrast to the DR's course and speed: a leg states its whole
// new run.
fix::CourseChange ReadLeg(const TableReader& t) {
  t.OnlyKeys({"time", "course_deg", "speed_kn"});
  return {t.Time("time"), t.Number("course_deg", 0, 360), t.Number("speed_kn", 0, 60)};
}

// The [[leg]] entries, each after the DR's time and the leg before it.
std::vector<fix::CourseChange> ReadLegs(const toml::table& root, const almanac::Instant& drTime,
                                        const std::string& fileName) {
  std::vector<fix::CourseChange> legs;
  const toml::node* node = root.get("leg");
  if (!node) return legs;
  const toml::array* array = node->as_array();
  if (!array)
    throw SightLogError(TomlPlace(fileName, node->source()), "leg must be [[leg]] tables");
  for (size_t k = 0; k < array->size(); ++k) {
    const toml::node& item = (*array)[k];
    const std::string context = "leg " + std::to_string(k + 1);
    if (!item.is_table())
      throw SightLogError(TomlPlace(fileName, item.source()) + ": " + context, "must be a table");
    const TableReader t(*item.as_table(), fileName, context);
    const fix::CourseChange leg = ReadLeg(t);
    // A reference into legs when one exists; it is used only before push_back, which may move the
    // elements.
    const almanac::Instant& after = legs.empty() ? drTime : legs.back().Time;
    // The gap must be strictly positive: with the DR at 12:00, legs at 13:00 and 13:00 fail at the
    // second, 0 hours after the first.
    if (!(fix::HoursBetween(after, leg.Time) > 0))
      t.Fail("time", almanac::IsoText(leg.Time) + " is not after " +
                         (legs.empty() ? "the DR time " : "the leg before, ") +
                         almanac::IsoText(after) + ": legs follow the DR in time order");
    legs.push_back(leg);
  }
  return legs;
}

// A [[lunar]]: the distance as an angle text or TOML degrees up to 180; the
// altitudes optional, computed at the DR when left out.
lunar::LunarSight ReadLunar(const TableReader& t) {
  t.OnlyKeys({"time", "body", "limb", "distance", "moon_hs", "body_hs", "note"});
  lunar::LunarSight l;
  l.WatchTime = t.Time("time");
  const std::string name = t.Text("body");
  const std::optional<almanac::Body> body = almanac::FindBody(name);
  if (!body) t.Fail("body", "unknown body \"" + name + "\"");
  l.Body = *body;
  const std::string limb = t.Text("limb");
  if (limb != "near" && limb != "far")
    t.Fail("limb", "must be \"near\" or \"far\", not \"" + limb + "\"");
  l.Limb = limb == "near" ? lunar::MoonLimb::Near : lunar::MoonLimb::Far;
  // A plain number goes through Number to be held to 0 to 180, because Angle would let it run from
  // -360 to 360.
  l.DistanceDeg = t.Need("distance").is_number()
                      ? t.Number("distance", 0, 180)
                      : t.Angle("distance", angles::AngleKind::Direction);
  if (t.Has("moon_hs")) l.MoonHsDeg = t.Angle("moon_hs", angles::AngleKind::Altitude);
  if (t.Has("body_hs")) l.BodyHsDeg = t.Angle("body_hs", angles::AngleKind::Altitude);
  if (t.Has("note")) l.Note = t.Text("note");
  return l;
}

}  // namespace

// The checks on the raw text come before parsing, and the size check before the scans that walk
// the whole text.
SightLog ReadSightLog(std::string_view text, const std::string& fileName) {
  if (text.size() > kLargestLogBytes)
    throw SightLogError(fileName, "the log has " + std::to_string(text.size() >> 20) +
                                      " MiB; a sight log is at most " +
                                      std::to_string(kLargestLogBytes >> 20) + " MiB");
  // A sight log's keys have two parts at most; far deeper ones would overflow
  // the stack in toml++.
  constexpr std::size_t kDeepestKey = 8;
  // Zero means no such key was found, so a nonzero result is both the condition and the line to
  // report.
  if (const std::size_t line = LineOfKeyDeeperThan(text, kDeepestKey)) {
    throw SightLogError(fileName + ":" + std::to_string(line),
                        "a key of more than " + std::to_string(kDeepestKey) + " parts");
  }
  // Scans the text as given, before EncodedForToml replaces characters, so the parser never meets
  // a bare degree sign.
  if (const std::size_t line = LineOfNonAsciiOutsideStrings(text)) {
    throw SightLogError(fileName + ":" + std::to_string(line),
                        "a character beyond ASCII outside quotes: write angles and names in "
                        "quotes (hs = \"35°12.4'\")");
  }
  // Declared outside the try because the readers and table references below all point into it.
  toml::table root;
  try {
    // Given to toml++ with the characters it cannot test safely encoded.
    root = toml::parse(EncodedForToml(text), fileName);
  } catch (const toml::parse_error& e) {
    // The parser saw encoded text and may quote it, so its description is decoded for the reader.
    throw SightLogError(TomlPlace(fileName, e.source()), DecodedFromToml(e.description()));
  }
  const TableReader top(root, fileName, "");
  top.OnlyKeys({"observer", "dr", "sight", "leg", "lunar"});

  SightLog log;
  const TableReader observer(NeedTable(root, "observer", fileName), fileName, "observer");
  log.Observer = ReadObserver(observer);
  // The empty fallback means a sea horizon with no distance. CheckHorizon is left to each sight,
  // so an observer may give a distance that only its dip_short sights use.
  const HorizonOf observerHorizon = ReadHorizon(observer, {}, log.Observer.HeightOfEyeM);
  const toml::table& dr = NeedTable(root, "dr", fileName);
  log.Dr = ReadDr({dr, fileName, "dr"});
  log.DrWhere = TomlPlace(fileName, dr.source()) + ": dr";
  log.Legs = ReadLegs(root, log.Dr.Time, fileName);
  // Looking for lat is enough, since ReadDr has refused a lat without a lon.
  log.DrHasPosition = dr.contains("lat");

  // as_array gives null both for a missing key and for one that is not an array, so both are
  // reported as no sights.
  const toml::array* sights = root["sight"].as_array();
  if (!sights || sights->empty()) throw SightLogError(fileName, "no [[sight]] in the log");
  if (sights->size() > kMostSights)
    throw SightLogError(fileName, std::to_string(sights->size()) + " sights: a log holds at most " +
                                      std::to_string(kMostSights));
  log.Sights.reserve(sights->size());
  log.Places.reserve(sights->size());
  for (size_t k = 0; k < sights->size(); ++k) {
    const toml::node& node = (*sights)[k];
    const std::string context = "sight " + std::to_string(k + 1);
    const std::string where = TomlPlace(fileName, node.source()) + ": " + context;
    if (!node.is_table()) throw SightLogError(where, "must be a table");
    log.Sights.push_back(ReadSight({*node.as_table(), fileName, context}, observerHorizon,
                                   log.Observer.HeightOfEyeM));
    // Places grows in step with Sights, so the same index gives a sight and its place for later
    // messages.
    log.Places.push_back({where});
  }
  // Lunars are optional: without the key, or with an empty array, both lunar lists stay empty.
  if (const toml::node* lunars = root.get("lunar")) {
    const toml::array* list = lunars->as_array();
    if (!list)
      throw SightLogError(TomlPlace(fileName, lunars->source()), "lunar must be [[lunar]]");
    if (list->size() > kMostSights)
      throw SightLogError(fileName, std::to_string(list->size()) + " lunars: a log holds at most " +
                                        std::to_string(kMostSights));
    for (size_t k = 0; k < list->size(); ++k) {
      const toml::node& node = (*list)[k];
      const std::string context = "lunar " + std::to_string(k + 1);
      const std::string where = TomlPlace(fileName, node.source()) + ": " + context;
      if (!node.is_table()) throw SightLogError(where, "must be a table");
      log.Lunars.push_back(ReadLunar({*node.as_table(), fileName, context}));
      log.LunarPlaces.push_back({where});
    }
  }
  return log;
}

}  // namespace sextaro::sightlog
