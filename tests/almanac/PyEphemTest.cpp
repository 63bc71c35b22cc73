// The almanac against PyEphem (Debian's python3-ephem, its own theories: VSOP87
// planets, ELP 2000 Moon, its own star catalogue), run by the test over
// instants from 1900 to 2100. PyEphem's TT-UT is taken over so that only the
// ephemerides and the reductions are compared.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/Almanac.h"
#include "tests/almanac/AngleDifference.h"
#include "tests/support/RunCommand.h"

namespace sextaro::almanac {
namespace {

struct ReferenceRow {
  int Index = 0;
  std::string Body;
  double TtMinusUt = 0;
  double GhaDeg = 0;
  double DecDeg = 0;
  double SdArcmin = 0;
  double DistanceAu = 0;
  double Magnitude = 0;
};

// 97 instants spread over 1900-2100, at odd days and times, and the first
// and last instants of the range.
std::vector<std::string> Instants() {
  std::vector<std::string> out = {"1900-01-01T00:00:00", "2100-12-31T23:59:59"};
  unsigned seed = 12345;
  auto next = [&](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int year = 1900; year <= 2100; year += 2) {
    if (year % 50 == 48) continue;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02u:%02u:%02u", year, next(12) + 1,
                  next(28) + 1, next(24), next(60), next(60));
    out.push_back(text);
  }
  return out;
}

std::vector<ReferenceRow> RunPyEphem(const std::vector<std::string>& instants) {
  const std::string dir = ::testing::TempDir();
  const std::string instantsPath = dir + "/almanac-instants.txt";
  const std::string starsPath = dir + "/almanac-stars.txt";
  {
    std::ofstream times(instantsPath);
    for (const auto& t : instants) times << t << '\n';
    std::ofstream stars(starsPath);
    for (const Body& b : Bodies())
      if (b.Kind == BodyKind::Star) stars << b.Name << '\n';
  }
  const std::string command = std::string("/usr/bin/python3 ") + SEXTARO_PYEPHEM_SCRIPT + " " +
                              starsPath + " < " + instantsPath;
  std::vector<ReferenceRow> rows;
  std::istringstream lines(testing::RunCommand(command).Out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    ReferenceRow r;
    in >> r.Index >> r.Body >> r.TtMinusUt >> r.GhaDeg >> r.DecDeg >> r.SdArcmin >> r.DistanceAu >>
        r.Magnitude;
    for (char& c : r.Body)
      if (c == '_') c = ' ';
    if (in) rows.push_back(r);
  }
  return rows;
}

// How far each body may differ, in arc-minutes on the sky. Every star, the
// binary Rigil Kentaurus among them (the catalogue follows its brighter star,
// as the almanac does), keeps to it from 1900 to 2100.
constexpr double kWithinArcmin = 0.1;

TEST(AlmanacVersusPyEphem, EveryBodyWithinATenthOfAMinuteFrom1900To2100) {
  const std::vector<std::string> instants = Instants();
  const std::vector<ReferenceRow> rows = RunPyEphem(instants);
  ASSERT_EQ(rows.size(), instants.size() * Bodies().size())
      << "want one line per instant and body from /usr/bin/python3 " SEXTARO_PYEPHEM_SCRIPT;
  std::map<std::string, Spread> gha;
  std::map<std::string, Spread> dec;
  std::map<std::string, Spread> sd;
  std::map<std::string, Spread> mag;
  for (const ReferenceRow& r : rows) {
    const std::optional<Body> body = FindBody(r.Body);
    ASSERT_TRUE(body) << r.Body;
    Instant instant = InstantOf(ParseTime(instants[static_cast<std::size_t>(r.Index)]));
    instant.TtJd1 = instant.Ut1Jd1;
    instant.TtJd2 = instant.Ut1Jd2 + r.TtMinusUt / 86400.0;
    const Place p = PlaceOf(*body, instant);
    const double dGha = ArcminDifference(p.GhaDeg, r.GhaDeg);
    const double dDec = (p.DecDeg - r.DecDeg) * 60;
    gha[r.Body].Add(dGha);
    dec[r.Body].Add(dDec);
    // A star's GHA spreads over the meridians near the pole: compare the
    // arc on the sky there.
    const double ghaOnSky = dGha * std::cos(r.DecDeg * M_PI / 180);
    EXPECT_LT(std::abs(ghaOnSky), kWithinArcmin)
        << r.Body << " at " << instants[r.Index] << ": want GHA " << r.GhaDeg << " got "
        << p.GhaDeg;
    EXPECT_LT(std::abs(dDec), kWithinArcmin) << r.Body << " at " << instants[r.Index]
                                             << ": want Dec " << r.DecDeg << " got " << p.DecDeg;
    if (p.SdArcmin) {
      sd[r.Body].Add(*p.SdArcmin - r.SdArcmin);
      EXPECT_NEAR(*p.SdArcmin, r.SdArcmin, 0.1) << r.Body << " SD at " << instants[r.Index];
    }
    // PyEphem's magnitudes come from older expressions than Mallama and
    // Hilton's: up to half a magnitude apart for a thin Venus. A wrong
    // distance or phase shows as more.
    if (body->Kind == BodyKind::Planet) {
      mag[r.Body].Add(*p.Magnitude - r.Magnitude);
      EXPECT_NEAR(*p.Magnitude, r.Magnitude, 0.6)
          << r.Body << " magnitude at " << instants[r.Index];
    }
  }
  std::printf("%-16s %9s %9s %9s %9s %9s %9s\n", "body (arcmin)", "GHA max", "GHA rms", "Dec max",
              "Dec rms", "SD max", "mag max");
  for (const Body& b : Bodies())
    std::printf("%-16s %9.4f %9.4f %9.4f %9.4f %9.4f %9.2f\n", b.Name.c_str(), gha[b.Name].Max,
                gha[b.Name].Rms(), dec[b.Name].Max, dec[b.Name].Rms(), sd[b.Name].Max,
                mag[b.Name].Max);
}

}  // namespace
}  // namespace sextaro::almanac
