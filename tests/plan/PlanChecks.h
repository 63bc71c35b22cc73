// What every plan the program writes must be, whatever its input: JSON with
// finite numbers only, times and angles within their ranges, and text within
// 80 columns.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace sextaro::plan::checks {

// Days since 1970 of "YYYY-MM-DD" at the start of a text.
inline int DayNumber(const std::string& text) {
  const std::chrono::year_month_day date{std::chrono::year{std::stoi(text.substr(0, 4))},
                                         std::chrono::month{unsigned(std::stoi(text.substr(5, 2)))},
                                         std::chrono::day{unsigned(std::stoi(text.substr(8, 2)))}};
  return static_cast<int>(std::chrono::sys_days{date}.time_since_epoch().count());
}

inline void ExpectFiniteNumbers(const nlohmann::json& value, const std::string& where) {
  EXPECT_FALSE(value.is_null()) << where;
  if (value.is_number()) {
    EXPECT_TRUE(std::isfinite(value.get<double>())) << where;
  }
  if (value.is_structured()) {
    for (const auto& [key, item] : value.items()) ExpectFiniteNumbers(item, where + "." + key);
  }
}

// A time of the plan for `date`: ISO UT, within the day before to the day
// after, and within the years the program takes.
inline void ExpectPlanTime(const nlohmann::json& time, const std::string& date,
                           const std::string& where) {
  ASSERT_TRUE(time.is_string()) << where;
  const std::string text = time.get<std::string>();
  ASSERT_TRUE(
      std::regex_match(text, std::regex(R"((19\d\d|20\d\d|2100)-\d\d-\d\dT\d\d:\d\d:\d\dZ)")))
      << where << ": " << text;
  const int days = DayNumber(text) - DayNumber(date);
  EXPECT_TRUE(days >= -1 && days <= 1) << where << ": " << text << " for " << date;
}

inline void ExpectSanePlanJson(const nlohmann::json& doc, const std::string& date,
                               const std::string& what) {
  ExpectFiniteNumbers(doc, what);
  for (const auto& [key, time] : doc.at("events").items()) ExpectPlanTime(time, date, what + key);
  if (doc.contains("noon_hc_deg")) {
    EXPECT_LE(std::fabs(doc["noon_hc_deg"].get<double>()), 90);
  }
  static const std::set<std::string> kInds{"none", "crossings", "sun_lowest_within_limits",
                                           "sun_highest_within_limits", "sun_stays_within_limits"};
  for (const char* name : {"morning", "evening"}) {
    if (!doc.contains(name)) continue;
    const nlohmann::json& t = doc[name];
    const std::string where = what + " " + name;
    ASSERT_TRUE(t.contains("kind")) << where;
    EXPECT_TRUE(kInds.count(t["kind"].get<std::string>())) << where;
    EXPECT_EQ(t.contains("time"), t["kind"] != "none") << where;
    if (!t.contains("time")) {
      EXPECT_TRUE(t.contains("note")) << where << ": a missing twilight says why";
      continue;
    }
    ExpectPlanTime(t["time"], date, where);
    EXPECT_GE(t["sun_hc_deg"].get<double>(), -12) << where;
    EXPECT_LE(t["sun_hc_deg"].get<double>(), -6) << where;
    for (const nlohmann::json& body : t["bodies"]) {
      EXPECT_GE(body["hc_deg"].get<double>(), 10) << where;
      EXPECT_LE(body["hc_deg"].get<double>(), 75) << where;
      EXPECT_GE(body["zn_deg"].get<double>(), 0) << where;
      EXPECT_LT(body["zn_deg"].get<double>(), 360) << where;
    }
    EXPECT_TRUE(t["best_three"].empty() || t["best_three"].size() == 3) << where;
    EXPECT_TRUE(t["best_pair"].empty() || t["best_pair"].size() == 2) << where;
  }
}

// Every line within 80 columns (UTF-8 characters), and no number that is not one.
inline void ExpectSanePlanText(const std::string& text, const std::string& what) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::size_t columns = 0;
    for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    EXPECT_LE(columns, 80u) << what << ": " << line;
  }
  EXPECT_FALSE(std::regex_search(text, std::regex(R"(\b-?(nan|inf)\b)", std::regex::icase)))
      << what;
}

// Standard error without its warning lines: what is left is the one line of
// a refusal, or nothing.
inline std::string WithoutWarnings(const std::string& err) {
  std::istringstream in(err);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    if (line.find("warning: ") == std::string::npos) kept += line + '\n';
  }
  return kept;
}

}  // namespace sextaro::plan::checks
