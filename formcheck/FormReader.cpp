/*
 * Turns the text of a form into a WorkForm, or throws at the first problem found. The raw text
 * passes three checks before the TOML parser sees it; then come the method, the optional sight,
 * the DR and last the worked lines. That order matters, because NotOnForm judges a line by the
 * method and sight already stored, and a time line is counted from the sight's date. TableReader
 * looks up entries and their places, and ReadLine turns one entry into the units of its kind.
 */
#include "formcheck/FormReader.h"

#include <toml++/toml.h>

#include <cmath>
#include <optional>
#include <set>

#include "almanac/Time.h"
#include "angles/AngleReader.h"
#include "sightlog/LimbKey.h"
#include "sightlog/TomlKeyDepth.h"
#include "sightlog/TomlSafeText.h"
#include "sightlog/TomlTable.h"

namespace sextaro::formcheck {

namespace {

using angles::AngleKind;
using sightlog::DecodedFromToml;

constexpr double kSecondsPerDay = 86400;
// The largest correction or difference a form can hold, arc-minutes: the
// widest gap between the table's declinations is 6°.
constexpr double kLargestArcmin = 600;

// One table of the form, each problem with the key and its place.
class TableReader : public sightlog::TomlTable<FormError> {
 public:
  TableReader(const toml::table& table, const std::string& fileName) : TomlTable(table, fileName) {}

  std::string WhereOf(const std::string& key) const {
    return sightlog::TomlPlace(FileName(), Need(key).source());
  }

  // An angle as the navigator writes it, in quotes; `named` asks for its name.
  double Angle(const std::string& key, AngleKind kind, bool named) const {
    const toml::node& node = Need(key);
    if (!node.is_string())
      Fail(key, "write the angle in quotes, in degrees and minutes (\"35 12.4\")");
    try {
      const angles::AngleParts parts =
          angles::ParseAngleParts(DecodedFromToml(*node.value<std::string>()), kind);
      // A Name of 0 means that none was written. The demand for a name is made here because only
      // the caller knows whether the entry needs one.
      if (named && parts.Name == 0)
        Fail(key, kind == AngleKind::Longitude ? "a longitude needs its name, E or W"
                                               : "needs its name, N or S");
      return static_cast<double>(parts.Degrees());
    } catch (const angles::AngleTextError& e) {
      Fail(key, e.what());
    }
  }
};

const toml::table& NeedTable(const toml::table& root, const std::string& name,
                             const std::string& fileName) {
  const toml::node* node = root.get(name);
  // An absent table has no position, so this error names the file alone, while a wrong type can
  // point to its place. The returned reference lives inside root, which must outlive it.
  if (!node) throw FormError(fileName, "missing the [" + name + "] table");
  if (!node->is_table())
    throw FormError(sightlog::TomlPlace(fileName, node->source()), name + " must be a table");
  return *node->as_table();
}

// Seconds from 0h of `date` of a time of day ("17:05:12") or of a date and
// time ("2026-12-31 00:00:02").
double SecondsFrom(const almanac::CalendarTime& date, const std::string& text) {
  // A hyphen marks a text with its own date; otherwise the form's date is put in front, and both
  // go through ParseTime.
  const bool dated = text.find('-') != std::string::npos;
  almanac::CalendarTime t;
  try {
    t = almanac::ParseTime(dated ? text : almanac::DateText(date) + " " + text);
  } catch (const almanac::TimeError&) {
    if (dated) throw;
    // ParseTime was given a date that the user did not write here, so a message about the bare
    // text replaces its own.
    throw almanac::TimeError("\"" + text + "\" is not a time of day (want HH:MM[:SS])");
  }
  // On a form dated 2026-12-30, "2026-12-31 00:00:02" is one day and 2 seconds, 86402.
  return almanac::DaysBetween(date, t) * kSecondsPerDay + t.Hour * 3600.0 + t.Minute * 60.0 +
         t.Second;
}

Observed ReadSight(const TableReader& t) {
  t.OnlyKeys({"date", "watch_time", "watch_error_s", "body", "limb", "hs", "index_error_arcmin",
              "height_of_eye_m", "height_of_eye_ft", "temperature_c", "pressure_hpa"},
             " in [sight]");
  Observed s;
  try {
    s.Date = almanac::ParseDate(t.Text("date"));
  } catch (const almanac::TimeError& e) {
    t.Fail("date", e.What);
  }
  try {
    s.WatchSeconds = SecondsFrom(s.Date, t.Text("watch_time"));
  } catch (const almanac::TimeError& e) {
    t.Fail("watch_time", e.What);
  }
  s.WatchFastSeconds = t.Number("watch_error_s", -3600, 3600, 0.0);
  const std::string name = t.Text("body");
  const std::optional<almanac::Body> body = almanac::FindBody(name);
  if (!body) t.Fail("body", "unknown body \"" + name + "\"");
  s.Body = *body;
  s.ObservedLimb = sightlog::LimbOf(t, *body);
  s.HsDeg = t.Angle("hs", AngleKind::Altitude, false);
  // The altitude reader accepts values below zero, and ReadLine keeps them for worked altitudes
  // such as ha and hc, so hs needs its own check.
  if (s.HsDeg < 0) t.Fail("hs", "a sextant altitude is not negative");
  s.IndexErrorArcmin = t.Number("index_error_arcmin", -30, 30, 0.0);
  const bool metres = t.Has("height_of_eye_m");
  if (metres && t.Has("height_of_eye_ft"))
    t.Fail("height_of_eye_ft", "give the height of eye once, in m or in ft");
  // With neither height given the feet branch runs, and its Number call, which passes no default,
  // deals with the missing key. The two upper limits are nearly equal: 330 ft is about 100.6 m.
  s.HeightOfEyeM = metres ? t.Number("height_of_eye_m", 0, 100)
                          : fix::MetresFromFeet(t.Number("height_of_eye_ft", 0, 330));
  s.TemperatureC = t.Number("temperature_c", -50, 50, 10.0);
  s.PressureHpa = t.Number("pressure_hpa", 900, 1100, 1010.0);
  return s;
}

// A line's value in the units of FormLines.h, read as its kind is written.
double ReadLine(const TableReader& t, const FormLineInfo& info, const WorkForm& form) {
  const std::string key(info.Key);
  const toml::node& node = t.Need(key);
  switch (info.Kind) {
    case LineKind::Time:
      try {
        // Sight is set here: ut is the only Time line, and NotOnForm refuses it on a form without
        // a sight before ReadLine is called.
        return SecondsFrom(form.Sight->Date, t.Text(key));
      } catch (const almanac::TimeError& e) {
        t.Fail(key, e.What);
      }
    case LineKind::HourAngle:
      return t.Angle(key, AngleKind::HourAngle, false);
    case LineKind::Longitude:
      return t.Angle(key, AngleKind::Longitude, true);
    case LineKind::Named:
      return t.Angle(
          key, info.Id == Line::AssumedLat ? AngleKind::Latitude : AngleKind::Declination, true);
    case LineKind::Altitude:
      return t.Angle(key, AngleKind::Altitude, false);
    case LineKind::Arcmin:
    case LineKind::Size:
      if (!node.is_number()) t.Fail(key, "write minutes of arc as a number (" + key + " = -2.8)");
      // Tested before the range so that a negative size gets a message about its sign. A
      // correction keeps its sign, down to -600.
      if (info.Kind == LineKind::Size && *node.value<double>() < 0)
        t.Fail(key, "is written without a sign, as the almanac and the table print it");
      return t.Number(key, info.Kind == LineKind::Size ? 0 : -kLargestArcmin, kLargestArcmin);
    case LineKind::TableDiff:
      if (!node.is_number()) t.Fail(key, "write the table's difference as a number (-0.47)");
      // A minute of declination, hour angle or latitude moves the altitude by at most one minute,
      // so -47 written for -0.47 is caught.
      return t.Number(key, -1, 1);
    case LineKind::Bearing:
      if (!node.is_number()) t.Fail(key, "write degrees and tenths as a number (123.4)");
      // 360 is accepted for Zn and kept as it is; Difference wraps it, so it agrees with an
      // expected 0.
      return t.Number(key, 0, info.Id == Line::Z ? 180 : 360);
    case LineKind::Intercept: {
      const std::string text = t.Text(key);
      // For "4.2 toward" the blank is at 3: the word after it gives the direction, and stod must
      // use up all three characters before it. "4.2x toward" has its blank at 4 but stod stops at
      // 3, so it is refused.
      const std::size_t blank = text.find(' ');
      const std::string word = blank == std::string::npos ? "" : text.substr(blank + 1);
      const bool toward = word == "toward" || word == "T";
      if (!toward && word != "away" && word != "A")
        t.Fail(key, "write the miles and toward or away (\"4.2 toward\"), not \"" + text + "\"");
      std::size_t used = 0;
      // Starting at -1 covers a text that begins with a blank: stod throws, used and blank are
      // both 0, and only the range test is left to refuse it.
      double nm = -1;
      try {
        nm = std::stod(text.substr(0, blank), &used);
      } catch (const std::exception&) {
        used = 0;
      }
      // The range is written as a negated test so that NaN, which stod accepts, fails it too.
      if (used != blank || !(nm >= 0 && nm <= kLargestArcmin))
        t.Fail(key, "the miles must be a number from 0 to 600, in \"" + text + "\"");
      return toward ? nm : -nm;
    }
    case LineKind::Names: {
      const std::string text = t.Text(key);
      if (text != "same" && text != "contrary")
        t.Fail(key, "must be \"same\" or \"contrary\", not \"" + text + "\"");
      return text == "contrary" ? 1 : 0;
    }
  }
  throw std::logic_error("a line of no kind");
}

}  // namespace

WorkForm ReadWorkForm(std::string_view text, const std::string& fileName) {
  if (text.size() > kLargestFormBytes)
    throw FormError(fileName,
                    "a sight form is at most " + std::to_string(kLargestFormBytes >> 20) + " MiB");
  // A form's keys have two parts at most; far deeper ones would overflow the
  // stack in toml++.
  constexpr std::size_t kDeepestKey = 8;
  // A non-zero result is the line at fault. The scan must come before the parse, since a stack
  // overflow cannot be caught as a parse_error can.
  if (const std::size_t line = sightlog::LineOfKeyDeeperThan(text, kDeepestKey))
    throw FormError(fileName + ":" + std::to_string(line),
                    "a key of more than " + std::to_string(kDeepestKey) + " parts");
  if (const std::size_t line = sightlog::LineOfNonAsciiOutsideStrings(text))
    throw FormError(fileName + ":" + std::to_string(line),
                    "a character beyond ASCII outside quotes: write angles in quotes "
                    "(hs = \"35°12.4'\")");
  toml::table root;
  try {
    root = toml::parse(sightlog::EncodedForToml(text), fileName);
  } catch (const toml::parse_error& e) {
    throw FormError(sightlog::TomlPlace(fileName, e.source()), DecodedFromToml(e.description()));
  }
  const TableReader top(root, fileName);
  top.OnlyKeys({"method", "sight", "dr", "work"}, "");

  WorkForm form;
  form.Name = fileName;
  const std::string word = top.Text("method");
  const std::optional<sextaro::Method> method = MethodOfWord(word);
  if (!method) top.Fail("method", "must be d, dt or dtl, not \"" + word + "\"");
  form.Method = *method;
  if (top.Has("sight")) form.Sight = ReadSight({NeedTable(root, "sight", fileName), fileName});

  const TableReader dr(NeedTable(root, "dr", fileName), fileName);
  dr.OnlyKeys({"lat", "lon"}, " in [dr]");
  form.DrLatDeg = dr.Angle("lat", AngleKind::Latitude, true);
  form.DrLonDeg = dr.Angle("lon", AngleKind::Longitude, true);

  // A form with nothing worked yet may leave out [work].
  const toml::table empty;
  // Both arms are existing const tables, so the choice yields a reference and not a temporary
  // copy, and empty lives as long as work does.
  const TableReader work(root.contains("work") ? NeedTable(root, "work", fileName) : empty,
                         fileName);
  std::set<std::string> keys;
  for (const FormLineInfo& info : Lines()) keys.insert(std::string(info.Key));
  work.OnlyKeys(keys, " in [work]");
  // The loop follows the form's order, not the file's, so the earliest faulty line of the form is
  // the one reported. Whether a line belongs is asked before its value is read.
  for (const FormLineInfo& info : Lines()) {
    const std::string key(info.Key);
    if (!work.Has(key)) continue;
    if (const auto why = NotOnForm(info.Id, form)) work.Fail(key, *why);
    form.At(info.Id) = Given{ReadLine(work, info, form), work.WhereOf(key)};
  }
  // With a sight these three can be worked from it, so they are required only when there is none.
  if (!form.Sight)
    for (Line start : {Line::Gha, Line::Dec, Line::Ho})
      if (!form.At(start))
        throw FormError(fileName,
                        "a form without a [sight] starts from gha, dec and ho in "
                        "[work]: \"" +
                            std::string(InfoOf(start).Key) + "\" is missing");
  return form;
}

}  // namespace sextaro::formcheck
