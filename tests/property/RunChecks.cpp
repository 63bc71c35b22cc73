/*
 * Judges one finished run by how it ended, how long it took and what it printed, and collects the
 * breaches as text instead of stopping at the first. RuleBreaches looks at the ending first, then
 * sorts by exit status which streams may hold what. Standard output that should be JSON is walked
 * recursively by CheckValue, which judges a value by the name of its field, so a new field is
 * checked only as far as its name fits the patterns here.
 */
#include "tests/property/RunChecks.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

namespace sextaro::testing {

namespace {

using nlohmann::json;

// This begins with kMessage too, so warnings have to be filtered out before a line is tested for
// kMessage.
constexpr std::string_view kWarning = "sextaro-cli: warning:";
constexpr std::string_view kMessage = "sextaro-cli: ";

bool EndsWith(const std::string& text, std::string_view tail) {
  // The size test comes first because the subtraction would wrap around for a text shorter than
  // the tail.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The range a value must lie in, by its field's name; false when the name
// says nothing of one. Latitudes, declinations and altitudes within +-90;
// longitudes within +-180; hour angles and true azimuths from 0 up to 360;
// azimuth angles and meridian angles 0 to 180.
struct Range {
  double Low;
  double High;
  // False for full circles, where 360 has to be written as 0.
  bool HighIncluded;
};

bool RangeOf(const std::string& key, Range& range) {
  if (EndsWith(key, "lat_deg") || EndsWith(key, "dec_deg") || EndsWith(key, "hc_deg") ||
      EndsWith(key, "ho_deg") || EndsWith(key, "alt_deg")) {
    range = {-90, 90, true};
  } else if (EndsWith(key, "lon_deg")) {
    range = {-180, 180, true};
  } else if (EndsWith(key, "zn_deg") || EndsWith(key, "lha_deg") || EndsWith(key, "gha_deg") ||
             EndsWith(key, "sha_deg") || EndsWith(key, "gha_aries_deg")) {
    // The aries key needs its own test, since it does not end in "gha_deg".
    range = {0, 360, false};
  } else if (key == "z_deg" || EndsWith(key, "az_deg") || key == "ha_deg") {
    // Keys such as "lha_deg" also end in "ha_deg", so that name is compared whole.
    range = {0, 180, true};
  } else {
    return false;
  }
  return true;
}

// A field that holds a quantity: its name carries a unit, or it is a magnitude.
bool IsQuantity(const std::string& key) {
  // Used only to decide whether a null is a breach. "_nm" does not end in "_m", so both are
  // listed.
  for (std::string_view unit : {"_deg", "_nm", "_arcmin", "_kn", "_s", "_m"}) {
    if (EndsWith(key, unit)) return true;
  }
  return key == "mag";
}

// Times print within the years they are read in.
void CheckTimeText(const std::string& path, const std::string& text,
                   std::vector<std::string>& breaches) {
  static const std::regex kDate(R"(^(\d{4})-\d\d-\d\d([T ].*)?$)");
  std::smatch match;
  // Strings that do not start with a date, such as names, pass unchecked. The pattern allows just
  // four digits for the year, so stoi cannot overflow.
  if (!std::regex_match(text, match, kDate)) return;
  const int year = std::stoi(match[1]);
  if (year < 1900 || year > 2100)
    breaches.push_back(path + " = \"" + text + "\": year out of 1900-2100");
}

// A longitude left null beside its latitude at a pole, where it has no value.
bool IsLongitudeAtPole(const json& object, const std::string& key) {
  if (!EndsWith(key, "lon_deg")) return false;
  // Seven is the length of "lon_deg", so a prefix is kept: "dr_lon_deg" looks for "dr_lat_deg".
  const std::string lat = key.substr(0, key.size() - 7) + "lat_deg";
  // The key must be known to exist before it is read, as operator[] on a const json object does
  // not allow a missing one. Only exactly 90 excuses the null.
  return object.contains(lat) && object[lat].is_number() &&
         std::fabs(object[lat].get<double>()) == 90;
}

// A fix's position and residuals left null where the lines gave no fix,
// which its outcome names.
bool IsPositionOfNoFix(const json& object, const std::string& key) {
  if (key != "lat_deg" && key != "lon_deg" && key != "residuals_nm") return false;
  if (!object.contains("outcome") || !object["outcome"].is_string()) return false;
  const std::string outcome = object["outcome"].get<std::string>();
  // With either of these two outcomes, or with no outcome at all, a null position is still a
  // breach.
  return outcome != "fix" && outcome != "one_line";
}

void CheckValue(const json& value, const std::string& key, const std::string& path,
                std::vector<std::string>& breaches) {
  if (value.is_object()) {
    for (const auto& [name, field] : value.items()) {
      // Nulls are excused here, not in the call below, because the excuse depends on neighbouring
      // fields that only the parent object shows.
      if (field.is_null() && (IsLongitudeAtPole(value, name) || IsPositionOfNoFix(value, name)))
        continue;
      CheckValue(field, name, path + "." + name, breaches);
    }
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      // Elements inherit the key of their array, so a null inside "residuals_nm" is reported, with
      // a path like "$.fix.residuals_nm[0]".
      CheckValue(value[i], key, path + "[" + std::to_string(i) + "]", breaches);
    }
  } else if (value.is_null()) {
    // JSON has no way to write NaN or infinity, and writers commonly put null in their place, so a
    // null quantity counts as a failed calculation.
    if (IsQuantity(key)) breaches.push_back(path + " is null");
  } else if (value.is_number()) {
    const double x = value.get<double>();
    Range range{};
    if (!std::isfinite(x)) {
      breaches.push_back(path + " is not finite");
    } else if (RangeOf(key, range) &&
               (x < range.Low || x > range.High || (!range.HighIncluded && x == range.High))) {
      std::ostringstream text;
      // With the default six digits, a value just over the limit, such as 90.00000000000001, would
      // print as 90.
      text.precision(17);
      text << path << " = " << x << ": out of " << range.Low << ".." << range.High;
      breaches.push_back(text.str());
    }
  } else if (value.is_string()) {
    CheckTimeText(path, value.get<std::string>(), breaches);
  }
}

void CheckJson(const std::string& out, std::vector<std::string>& breaches) {
  json doc;
  try {
    doc = json::parse(out);
  } catch (const json::parse_error& e) {
    breaches.push_back(std::string("standard output is not JSON: ") + e.what());
    return;
  }
  CheckValue(doc, "", "$", breaches);
}

}  // namespace

// Blank lines count as messages, and so does a second line of a warning that lacks the prefix.
std::vector<std::string> MessageLines(const std::string& err) {
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(kWarning)) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> RuleBreaches(const CliProcessEnd& end, const RunRules& rules) {
  std::vector<std::string> breaches;
  char took[96];
  // Tested before the signal, so that a run killed at the deadline is reported as late and not as
  // a crash.
  if (end.KilledLate) {
    std::snprintf(took, sizeof took, "still running after %.1f s: killed", end.Seconds);
    breaches.push_back(took);
    return breaches;
  }
  if (end.Signal != 0) {
    breaches.push_back("ended by signal " + std::to_string(end.Signal));
    return breaches;
  }
  // No return here: a slow run that ended by itself still has its status and output checked.
  // RunCases sets the deadline at ten times this limit, so with a limit of 2 s a run of 3 s is
  // reported here and one still going at 20 s is killed.
  if (end.Seconds > rules.TimeLimitSeconds) {
    std::snprintf(took, sizeof took, "took %.2f s, over the limit of %.1f s", end.Seconds,
                  rules.TimeLimitSeconds);
    breaches.push_back(took);
  }
  const std::vector<std::string> messages = MessageLines(end.Err);
  if (end.Status == 0 || (end.Status == 1 && rules.MayBeFlagged)) {
    if (end.Status == 0 && !messages.empty()) {
      breaches.push_back("status 0 with a message: " + messages.front());
    }
    // A flagged fix may explain itself in one line or say nothing.
    if (end.Status == 1 && messages.size() > 1) {
      breaches.push_back("status 1 with " + std::to_string(messages.size()) + " message lines");
    }
    // Empty output with status 0 goes to the parser on purpose and fails there; a flagged fix may
    // print nothing.
    if (end.Status == 0 || !end.Out.empty()) CheckJson(end.Out, breaches);
  } else if (end.Status == 2) {
    if (messages.size() != 1) {
      breaches.push_back("status 2 with " + std::to_string(messages.size()) + " message lines");
    } else if (!messages.front().starts_with(kMessage)) {
      breaches.push_back("status 2 with a message not from sextaro-cli: " + messages.front());
    }
    if (!end.Out.empty()) breaches.push_back("status 2 with output on standard output");
  } else {
    // Status 1 also lands here for commands that may not be flagged.
    breaches.push_back("status " + std::to_string(end.Status) +
                       (messages.empty() ? std::string() : ": " + messages.front()));
  }
  return breaches;
}

}  // namespace sextaro::testing
