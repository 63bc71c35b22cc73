// The time from the Moon against lunars made by an independent reference:
// PyEphem's topocentric places, its own refraction formula on each limb, the
// index error and dip put back in (make_lunar.py). The watch is set wrong by
// a few minutes; the program must find the UT again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "almanac/Time.h"
#include "tests/lunar/MadeLunar.h"
#include "tests/support/CliRun.h"

namespace sextaro {
namespace {

double TtMinusUtS(const almanac::Instant& i) {
  return ((i.TtJd1 - i.Ut1Jd1) + (i.TtJd2 - i.Ut1Jd2)) * 86400;
}

TEST(LunarAccuracyTest, TheSunAPlanetAndThreeStarsGiveTheUtWithinTenSeconds) {
  const struct {
    const char* body;  // "far:" for the Moon's far limb
    const char* ut;
    double latDeg, lonDeg;
    double watchFastS;
    bool altitudes;  // observed (from a DR 24' of longitude off), or computed at the true place
  } cases[] = {
      {"Sun", "2027-01-02 15:00:00", 35, -75, 120, true},
      {"Jupiter", "2026-12-22 06:00:00", 35, -70, -180, true},
      {"Regulus", "2026-12-22 06:00:00", 35, -70, 60, false},
      {"far:Aldebaran", "2026-12-18 06:00:00", 35, -145, 180, true},
      {"Fomalhaut", "2026-12-18 10:00:00", -30, 145, -240, true},
  };
  const testing::TestFolder dir("lunar-accuracy");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const testing::MadeLunar made = testing::MakeLunar(c.body, c.ut, c.latDeg, c.lonDeg);
    ASSERT_TRUE(made.Made) << "want a lunar from " SEXTARO_LUNAR_SCRIPT;
    const almanac::Instant truth = almanac::InstantOf(almanac::ParseTime(c.ut));
    const std::string watch = almanac::IsoText(almanac::Later(truth, c.watchFastS));
    const std::string body = std::string(c.body).substr(c.body[0] == 'f' ? 4 : 0);
    const double drLonDeg = c.altitudes ? c.lonDeg + 0.4 : c.lonDeg;
    char args[640];
    std::snprintf(args, sizeof args,
                  "lunar --body '%s' --limb %s --distance %.8f --time %s --dr '%.6f %.6f' %s "
                  "--format json",
                  body.c_str(), c.body[0] == 'f' ? "far" : "near", made.DistanceDeg, watch.c_str(),
                  c.latDeg, drLonDeg, testing::kMadeObserver);
    std::string command = args;
    if (c.altitudes) {
      std::snprintf(args, sizeof args, " --moon-hs %.8f --body-hs %.8f", made.MoonHsDeg,
                    made.BodyHsDeg);
      command += args;
    }
    const testing::CliRun run = testing::RunCli(command, dir.Path());
    ASSERT_EQ(run.Status, 0) << command << "\n" << run.Err;
    const nlohmann::json j = nlohmann::json::parse(run.Out);

    // PyEphem's sky at a UT is the one of its own TT - UT (74.6 s for 2026,
    // an extrapolation); the program's TT - UT is from the leap seconds. The
    // same sky is at our UT later by the difference.
    const double later = made.TtMinusUtS - TtMinusUtS(truth);
    const double wantWatchError = c.watchFastS - later;
    EXPECT_NEAR(j["watch_error_s"].get<double>(), wantWatchError, 10)
        << "want the watch " << wantWatchError << " s fast";
    const almanac::Instant ut = almanac::InstantOf(almanac::ParseTime(j["ut"].get<std::string>()));
    const double utToWatchS =
        ((ut.Ut1Jd1 - truth.Ut1Jd1) + (ut.Ut1Jd2 - truth.Ut1Jd2)) * 86400 - c.watchFastS;
    EXPECT_NEAR(-utToWatchS, j["watch_error_s"].get<double>(), 0.51)
        << "want the UT the watch time less the watch error";
    EXPECT_NEAR(j["cleared_distance_deg"].get<double>() * 60, made.GeocentricDeg * 60, 0.1)
        << "want the cleared distance PyEphem's geocentric one";
    EXPECT_GT(j["sensitivity_s_per_arcmin"].get<double>(), 60);
    EXPECT_LT(j["sensitivity_s_per_arcmin"].get<double>(), 300);
    if (c.altitudes) {
      ASSERT_FALSE(j["longitude"]["lon_deg"].is_null()) << run.Out;
      EXPECT_NEAR(j["longitude"]["lon_deg"].get<double>() * 60, c.lonDeg * 60, 3)
          << "want the longitude of the truth, not the DR's";
    } else {
      EXPECT_TRUE(j["longitude"].is_null());
    }
  }
}

}  // namespace
}  // namespace sextaro
