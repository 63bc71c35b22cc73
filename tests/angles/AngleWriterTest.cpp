// The companion's degree-and-minute texts: one rounding to tenths of a minute,
// carried into the degrees; no minus sign or S/W name on a value that rounds
// to nothing; hour angles taken round the circle.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "angles/AngleWriter.h"

namespace sextaro::angles {
namespace {

TEST(DegMinTest, EachFormRoundsOnceAndCarries) {
  const struct {
    std::string got, want;
  } cases[] = {
      {DegMinText(35 + 12.4 / 60), "35°12.4'"},
      {DegMinText(-(34.2 / 60)), "-0°34.2'"},
      {DegMinText(10 + 59.96 / 60), "11°00.0'"},
      {DegMinText(-0.0001), "0°00.0'"},
      {DegMinText(5 + 1.0 / 60, 3), "005°01.0'"},
      {LatText(41 + 10.0 / 60), "41°10.0'N"},
      {LatText(-(33 + 52.0 / 60)), "33°52.0'S"},
      {LatText(-0.0001), "00°00.0'N"},
      {LonText(-70.25), "070°15.0'W"},
      {LonText(151.2), "151°12.0'E"},
      {LonText(-0.0001), "000°00.0'E"},
      {HourAngleText(178 + 54.3 / 60), "178°54.3'"},
      {HourAngleText(359 + 59.96 / 60, 3), "000°00.0'"},
      {HourAngleText(-0.5), "359°30.0'"},
      {DecText(-(23 + 7.9 / 60)), "S23°07.9'"},
      {DecText(4 + 25.8 / 60), "N04°25.8'"},
      {DecText(-0.0001), "N00°00.0'"},
      {HourAngleColumns(5 + 10.2 / 60), "  5 10.2"},
      {HourAngleColumns(360 - 0.01 / 60), "  0 00.0"},
      {DecColumns(4 + 25.8 / 60), "N 4 25.8"},
      {DecColumns(-(23 + 59.97 / 60)), "S24 00.0"},
      {Tenths("%+.1f'", -0.04), "+0.0'"},
      {Tenths("%4.1f", 14.96), "15.0"},
      {ArcminText(-5.46), "-5.5'"},
      {ArcminText(1.5), "+1.5'"},
      {BearingText(5), "005.0°"},
      {BearingText(359.96), "000.0°"},
      {BearingText(-3.5), "356.5°"},
      {BearingText(-0.04), "000.0°"},
      {BearingText(723.25), "003.3°"},
      {LatWholeMinutesText(41 + 10.0 / 60), "41°10'N"},
      {LatWholeMinutesText(-0.25), "0°15'S"},
      {LatWholeMinutesText(-1e-4), "0°00'N"},
      {LatWholeMinutesText(10 + 59.9996 / 60), "11°00'N"},
      {LonWholeMinutesText(-70.25), "070°15'W"},
      // A chart across the date line runs its meridians past 180.
      {LonWholeMinutesText(-180 - 5.0 / 60), "179°55'E"},
      {LonWholeMinutesText(180.5), "179°30'W"},
      {LonWholeMinutesText(180), "180°00'E"},
      {LonWholeMinutesText(-180), "180°00'W"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// A value that is no angle must never come out as one: NaN used to print as
// "266°59.2'" and a huge value as a garbage count of degrees.
TEST(DegMinTest, EveryFormRefusesAValueThatIsNoAngle) {
  const std::vector<std::function<std::string(double)>> forms = {
      [](double v) { return DegMinText(v); },
      [](double v) { return DegMinText(v, 3); },
      LatText,
      LonText,
      [](double v) { return HourAngleText(v); },
      DecText,
      HourAngleColumns,
      DecColumns,
      [](double v) { return Tenths("%4.1f", v); },
      ArcminText,
      BearingText,
      LatWholeMinutesText,
      LonWholeMinutesText,
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e16, -1e300}) {
    for (std::size_t f = 0; f < forms.size(); ++f) {
      EXPECT_THROW(forms[f](bad), std::logic_error) << "form " << f << " of " << bad;
    }
  }
}

}  // namespace
}  // namespace sextaro::angles
