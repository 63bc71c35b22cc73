/*
 * Tests the altitude, azimuth and intercept computed for a position, the latitude solved from an
 * altitude, and the folding of an hour angle. One table of published rows feeds two tests: the
 * first goes from position to altitude and azimuth, the second takes the Polaris rows back from
 * altitude to latitude. Angles are in degrees, north and east positive, so a local hour angle is
 * the GHA plus the longitude. Hand-worked meridian cases add the choice between two latitudes and
 * an altitude that has none.
 */
#include <gtest/gtest.h>

#include "fix/Intercept.h"
#include "fix/MeridianLatitude.h"

namespace sextaro::fix {
namespace {

// USNO's computed altitude and azimuth at given positions: published.json
// section C, source "github.com/clay-good/geoprims
// core/vectors/navigation.celestial.sight-reduction.jsonl @ decf149...".
struct UsnoRow {
  const char* what;
  double lat, lon, gha, dec, hc, zn;
};
const UsnoRow kUsno[] = {
    {"Sun 2004-01-26T04:12:38", -39.6759, -142.794, 240.070175, -18.887885, 6.571572, 250.863785},
    {"Dubhe 1996-01-16T13:26:35", 46.0848, 159.2618, 151.044854, 61.76661, 57.877527, 42.723057},
    {"Dubhe 2041-07-08T15:47:57", 54.3702, -104.8776, 357.401481, 61.532313, 39.133562, 35.884125},
    {"Jupiter 2019-03-07T15:49:20", -9.9596, -86.0618, 140.433028, -22.603985, 36.595027,
     249.165555},
    {"Arcturus 2015-02-01T03:42:13", 59.1461, -83.5975, 332.503944, 19.102078, 6.115378, 62.457277},
    {"Mars 2014-10-21T17:40:12", -28.5775, -69.9756, 28.956527, -24.909882, 53.360866, 94.088184},
    {"Sun 2028-07-11T18:23:45", 14.0418, -144.4611, 94.529177, 21.952766, 42.058565, 72.940191},
    {"Dubhe 2028-07-11T18:23:45", 14.0418, -144.4611, 39.758755, 61.599512, 5.527345, 27.529637},
    {"Vega 2031-10-23T23:41:24", 68.4945, 89.7345, 108.041439, 38.82142, 18.136141, 14.494754},
    {"Jupiter 2045-06-14T20:18:38", 57.9734, -165.6251, 224.491846, -8.078307, 8.761888,
     239.034825},
    {"Saturn 2019-09-26T10:19:50", -38.3777, 119.3379, 234.750279, -22.517734, 73.351634,
     19.396199},
    {"Venus 2028-11-17T19:03:14", -61.7218, 163.6812, 138.427265, -8.39022, 22.186116, 64.820664},
    {"Moon 2029-12-05T07:19:37", -39.4881, 159.7418, 297.182686, -23.285104, 9.550527, 247.61795},
    {"Venus 2031-11-08T14:43:49", 20.6876, -148.7159, 87.574307, 0.900859, 27.195261, 100.086619},
    {"Polaris 2031-11-08T14:43:49", 20.6876, -148.7159, 219.026, 89.392999, 20.891035, 359.388276},
    {"Vega 2033-09-11T17:21:24", 69.3968, 74.5088, 331.870479, 38.824138, 50.892638, 243.395633},
    {"Moon 2027-09-17T00:04:07", 6.356, 5.611, 353.135706, 6.155713, 88.738173, 99.064405},
    {"Canopus 2017-08-02T18:10:18", -57.0463, 91.9282, 128.022407, -52.704655, 24.510587,
     154.683725},
    {"Moon 2024-12-21T23:18:08", 69.9969, 15.3794, 269.179092, 4.861096, 9.514944, 102.078175},
    {"Polaris 2024-12-21T23:18:08", 69.9969, 15.3794, 34.22749, 89.373267, 70.397466, 358.577112},
    {"Saturn 2011-03-22T10:33:43", -8.3099, -97.6172, 143.29782, -3.336839, 44.311769, 273.461954},
    {"Venus 1995-04-27T10:46:23", -53.5505, -31.2024, 10.060132, 1.045188, 32.639946, 25.356978},
    {"Sun 2017-07-04T00:20:08", 46.1497, -82.7649, 183.939557, 22.87149, 9.008579, 293.765919},
    {"Spica 2017-07-04T00:20:08", 46.1497, -82.7649, 85.713455, -11.251005, 32.538139, 183.430872},
};

TEST(InterceptAtTest, HcAndZnAgreeWithUsno) {
  for (const UsnoRow& r : kUsno) {
    // The observed altitude passed in is the published one plus 1', so a right Hc leaves an
    // intercept of +1.0 NM and a flipped sign fails with -1.0.
    const Intercept i = InterceptAt({r.lat, r.lon}, r.gha, r.dec, r.hc + 1.0 / 60);
    // Both sides are scaled to arc-minutes, which makes the tolerance 0.01' and not 0.01 degree.
    EXPECT_NEAR(i.HcDeg * 60, r.hc * 60, 0.01)
        << r.what << ": want Hc " << r.hc << " got " << i.HcDeg;
    // The difference is not wrapped at 360, so a row added to the table needs an azimuth clear of
    // due north; the nearest here is 359.388276.
    EXPECT_NEAR(i.ZnDeg, r.zn, 0.01) << r.what << ": want Zn " << r.zn << " got " << i.ZnDeg;
    // Ho 1' above Hc: 1 NM toward.
    EXPECT_NEAR(i.InterceptNm, 1.0, 0.01) << r.what;
  }
}

TEST(LatitudeAtLongitudeTest, PolarisGivesBackTheLatitude) {
  for (const UsnoRow& r : kUsno) {
    if (std::string_view(r.what).substr(0, 7) != "Polaris") continue;
    // An altitude can fit two latitudes, and the last argument says which to return. A guess one
    // degree off shows that the answer comes from the sight, not from the guess.
    const auto lat = LatitudeAtLongitude(r.hc, r.dec, LocalHourAngle(r.gha, r.lon), r.lat + 1);
    ASSERT_TRUE(lat.has_value()) << r.what;
    EXPECT_NEAR(*lat * 60, r.lat * 60, 0.01) << r.what << ": want " << r.lat << " got " << *lat;
  }
}

TEST(LatitudeAtLongitudeTest, OnTheMeridianItIsTheNoonRule) {
  const struct {
    double ho, dec, lha, nearLat, want;
  } cases[] = {
      {60, 20, 0, 45, 50},       // body south of the observer: L = d + (90 - Ho)
      {60, 20, 0, -5, -10},      // body north: L = d - (90 - Ho)
      {40, -23, 360, -70, -73},  // south latitude, southern body
      {30, 70, 180, 45, 50},     // lower transit below the pole: L = 90 + Ho - d
  };
  // The first two cases differ only in the nearby latitude: with 90 - 60 = 30, 45 picks 20 + 30 =
  // 50 and -5 picks 20 - 30 = -10. The third has LHA 360, which must act as 0.
  for (const auto& c : cases) {
    const auto lat = LatitudeAtLongitude(c.ho, c.dec, c.lha, c.nearLat);
    ASSERT_TRUE(lat.has_value());
    EXPECT_NEAR(*lat, c.want, 1e-9) << "Ho " << c.ho << " dec " << c.dec << " LHA " << c.lha;
  }
  // Below the pole at lower transit a body of dec 60 S stands at most 60 deg high.
  EXPECT_FALSE(LatitudeAtLongitude(80, -60, 180, 0).has_value());
}

TEST(MeridianAngleTest, FoldsTheHourAngle) {
  // 360 - 359 = 1: the side of the meridian is dropped, so 359 and 1 give the same angle.
  EXPECT_DOUBLE_EQ(MeridianAngle(359), 1);
  EXPECT_DOUBLE_EQ(MeridianAngle(1), 1);
  EXPECT_DOUBLE_EQ(MeridianAngle(180), 180);
}

}  // namespace
}  // namespace sextaro::fix
