// The real sextaro-cli on random but well-formed inputs over the whole domain
// of each command. Every run must end done, with JSON that parses and holds
// only finite numbers in their ranges, or refused in one line (status 2), or,
// for a fix, flagged (status 1); never with another status or a signal, and
// within the time limit. A fix from sights made at a known position must
// come out there.
//
// SEXTARO_PROPERTY_SEED chooses the series (1 by default), SEXTARO_PROPERTY_RUNS
// the number of runs of each command, SEXTARO_PROPERTY_CASE runs one case of
// the series alone, SEXTARO_PROPERTY_TIME_LIMIT_S sets the limit on one run.
// A failure prints its seed, case and command line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>
#include <string>

#include "tests/property/CliProcess.h"
#include "tests/property/CommandCases.h"
#include "tests/property/RunChecks.h"
#include "tests/support/CliRun.h"

namespace sextaro::testing {
namespace {

// The fix from sights taken at a known position, when they cross widely: the
// sextant altitudes are written to 0.1', and such fixes come out within
// 0.15 NM of it.
constexpr double kTrueFixToleranceNm = 1;
// Lines this far from the fix are no sextant sights: the fix must be flagged.
constexpr double kUnflaggedResidualLimitNm = 30;
constexpr int kFailuresShown = 20;

std::uint64_t EnvNumber(const char* name, std::uint64_t otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : otherwise;
}

double TimeLimitSeconds() {
  const char* text = std::getenv("SEXTARO_PROPERTY_TIME_LIMIT_S");
  return text != nullptr && *text != '\0' ? std::strtod(text, nullptr)
                                          : SEXTARO_PROPERTY_TIME_LIMIT_S;
}

// SplitMix64 (Steele, Lea and Flood 2014): one well-mixed seed per case.
std::uint64_t CaseSeed(std::uint64_t series, std::uint64_t command, std::uint64_t index) {
  std::uint64_t z = series * 0x9e3779b97f4a7c15u + command * 0xbf58476d1ce4e5b9u + index;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

// Great-circle distance, 1' of arc = 1 NM (haversine).
double DistanceNm(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kDeg = std::numbers::pi / 180;
  const double a = std::pow(std::sin((lat2 - lat1) * kDeg / 2), 2) +
                   std::cos(lat1 * kDeg) * std::cos(lat2 * kDeg) *
                       std::pow(std::sin((lon2 - lon1) * kDeg / 2), 2);
  return 2 * std::asin(std::sqrt(std::min(1.0, a))) / kDeg * 60;
}

// What a fix that ended done must show besides the common rules.
// Returns whether the fix was held to a true position.
bool CheckFix(const CliCase& c, const CliProcessEnd& end, std::vector<std::string>& breaches) {
  if (end.Status != 0) return false;
  const nlohmann::json doc = nlohmann::json::parse(end.Out, nullptr, false);
  if (!doc.is_object() || !doc.contains("fix") || !doc["fix"].is_object()) return false;
  const nlohmann::json& fix = doc["fix"];
  if (fix.contains("residuals_nm") && fix["residuals_nm"].is_array()) {
    for (const auto& r : fix["residuals_nm"]) {
      if (r.is_number() && std::fabs(r.get<double>()) > kUnflaggedResidualLimitNm) {
        breaches.push_back("a residual of " + r.dump() + " NM with status 0: not flagged");
        break;
      }
    }
  }
  if (c.Truth && c.Truth->WellCrossed && fix.contains("lat_deg") && fix["lat_deg"].is_number() &&
      fix.contains("lon_deg") && fix["lon_deg"].is_number()) {
    const double off = DistanceNm(fix["lat_deg"].get<double>(), fix["lon_deg"].get<double>(),
                                  c.Truth->LatDeg, c.Truth->LonDeg);
    if (off > kTrueFixToleranceNm) {
      std::ostringstream text;
      text << "fix " << off << " NM from the true position " << c.Truth->LatDeg << ", "
           << c.Truth->LonDeg;
      breaches.push_back(text.str());
    }
    return true;
  }
  return false;
}

void RunCases(const std::string& command, std::uint64_t commandNumber, CliCase (*makeCase)(Random&),
              std::uint64_t defaultRuns) {
  const std::uint64_t series = EnvNumber("SEXTARO_PROPERTY_SEED", 1);
  // One case alone, or the first `runs` of the series.
  const char* only = std::getenv("SEXTARO_PROPERTY_CASE");
  const bool oneCase = only != nullptr && *only != '\0';
  const std::uint64_t first = oneCase ? std::strtoull(only, nullptr, 10) : 0;
  const std::uint64_t runs = oneCase ? 1 : EnvNumber("SEXTARO_PROPERTY_RUNS", defaultRuns);
  const RunRules rules{command == "fix", TimeLimitSeconds()};
  TestFolder folder("property-" + command);

  std::map<std::string, int> ends;  // "status 0", "signal 6", ...
  int failures = 0;
  int heldToTruth = 0;
  for (std::uint64_t index = first; index < first + runs; ++index) {
    Random random(CaseSeed(series, commandNumber, index));
    const CliCase c = makeCase(random);
    if (!c.LogText.empty()) std::ofstream(folder / "sights.toml") << c.LogText;
    const CliProcessEnd end =
        RunCliProcess(c.Arguments, folder.Path(), 10 * rules.TimeLimitSeconds);
    ++ends[end.Signal != 0  ? "signal " + std::to_string(end.Signal)
           : end.KilledLate ? std::string("killed late")
                            : "status " + std::to_string(end.Status)];
    std::vector<std::string> breaches = RuleBreaches(end, rules);
    if (command == "fix" && CheckFix(c, end, breaches)) ++heldToTruth;
    if (breaches.empty()) continue;
    if (++failures > kFailuresShown) continue;
    std::ostringstream report;
    report << "SEXTARO_PROPERTY_SEED=" << series << " SEXTARO_PROPERTY_CASE=" << index
           << " property_tests --gtest_filter=CliProperty."
           << ::testing::UnitTest::GetInstance()->current_test_info()->name() << "\n  "
           << ShellCommand(c.Arguments) << "\n";
    for (const std::string& breach : breaches) report << "  - " << breach << "\n";
    if (!end.Err.empty()) report << "  stderr:\n" << end.Err;
    if (!c.LogText.empty()) report << "  sights.toml:\n" << c.LogText;
    ADD_FAILURE() << report.str();
  }
  std::ostringstream tally;
  for (const auto& [how, count] : ends) tally << " " << how << ": " << count << ";";
  std::cout << command << ": " << runs << " runs;" << tally.str() << " " << failures
            << " broke the rules";
  if (command == "fix") std::cout << "; " << heldToTruth << " fixes held to the true position";
  std::cout << "\n";
}

TEST(CliProperty, TableEndsDoneOrRefused) {
  RunCases("table", 1, TableCase, 80);
}

TEST(CliProperty, ReduceEndsDoneOrRefused) {
  RunCases("reduce", 2, ReduceCase, 150);
}

TEST(CliProperty, IdentifyEndsDoneOrRefused) {
  RunCases("identify", 3, IdentifyCase, 80);
}

TEST(CliProperty, AlmanacEndsDoneOrRefused) {
  RunCases("almanac", 4, AlmanacCase, 80);
}

TEST(CliProperty, PlanEndsDoneOrRefused) {
  RunCases("plan", 5, PlanCase, 100);
}

TEST(CliProperty, FixEndsDoneFlaggedOrRefused) {
  RunCases("fix", 6, FixCase, 200);
}

}  // namespace
}  // namespace sextaro::testing
