#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "render/SkyChart.h"
#include "render/SkyChartLayout.h"
#include "tests/render/ChartFixtures.h"

namespace sextaro::render {
namespace {

// The chart drawn into a bitmap of one pixel to the point, written beside the
// test for a look (SkyChartTest.png in the working directory).
class DrawnChart {
 public:
  explicit DrawnChart(const SkyChart& chart)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kSkyChartWidthPt),
                                            static_cast<int>(kSkyChartHeightPt)),
                 cairo_surface_destroy) {
    cairo_t* cr = cairo_create(surface_.get());
    DrawSkyChart(cr, chart);
    cairo_destroy(cr);
    cairo_surface_flush(surface_.get());
  }
  void Save(const char* name) { cairo_surface_write_to_png(surface_.get(), name); }
  // 0xRRGGBB at a point.
  std::uint32_t At(double x, double y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<int>(y) * stride);
    return row[static_cast<int>(x)] & 0xFFFFFF;
  }

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

bool Reddish(std::uint32_t c) {
  return (c >> 16) > 0xB0 && ((c >> 8) & 0xFF) < 0x60;
}

TEST(SkyChartTest, NorthIsUpEastRightAndTheZenithInTheMiddle) {
  const Point zenith = ChartPointOf(90, 123);
  const Point north = ChartPointOf(0, 0);
  const Point east = ChartPointOf(0, 90);
  const Point south45 = ChartPointOf(45, 180);
  EXPECT_NEAR(north.X, zenith.X, 1e-9);
  EXPECT_LT(north.Y, zenith.Y);
  EXPECT_GT(east.X, zenith.X);
  EXPECT_NEAR(east.Y, zenith.Y, 1e-9);
  EXPECT_NEAR(south45.Y - zenith.Y, (zenith.Y - north.Y) / 2, 1e-9);  // altitude is linear inward
}

TEST(SkyChartTest, BrighterBodiesAreLargerWithinLimits) {
  EXPECT_GT(DiscRadius(-1.5), DiscRadius(0));
  EXPECT_GT(DiscRadius(0), DiscRadius(2));
  EXPECT_EQ(DiscRadius(-4.6), DiscRadius(-3));  // Venus does not swamp the chart
  EXPECT_GT(DiscRadius(6), 1);                  // the faintest still shows
}

TEST(SkyChartTest, DrawsTheBodiesWhereTheyStandAndRingsTheChosen) {
  SkyChart chart{"Evening twilight 2026-12-30 21:37 UT",
                 "DR 41°10.0'N 070°15.0'W   zone time 16:37 (ZD +5)",
                 {{"Capella", 40, 60, 0.1, false, true},
                  {"Deneb", 45, 300, 1.3, false, true},
                  {"Fomalhaut", 20, 190, 1.2, false, true},
                  {"Jupiter", 30, 110, -2.5, true, false},
                  {"Vega", 25, 290, 0.0, false, false},
                  {"Polaris", 41, 0, 2.0, false, false}}};
  DrawnChart drawn(chart);
  drawn.Save("SkyChartTest.png");
  const Point capella = ChartPointOf(40, 60);
  const Point vega = ChartPointOf(25, 290);
  const Point jupiter = ChartPointOf(30, 110);
  // A body's disc is dark blue at its centre, a planet's orange.
  EXPECT_LT(drawn.At(capella.X, capella.Y) >> 16, 0x40u);
  EXPECT_GT(drawn.At(jupiter.X, jupiter.Y) >> 16, 0xB0u);
  // The chosen ring lies just outside the disc; an unchosen body has none.
  const double ring = DiscRadius(0.1) + 3.5;
  EXPECT_TRUE(Reddish(drawn.At(capella.X, capella.Y + ring)));
  EXPECT_FALSE(Reddish(drawn.At(vega.X, vega.Y + DiscRadius(0) + 3.5)));
}

TEST(SkyChartTest, ABodyWithinAnothersRingStillShows) {
  // Regulus lies 2.7° from Jupiter, inside its ring.
  DrawnChart drawn(testing::kMorning);
  const Point regulus = ChartPointOf(40.6, 247.0);
  EXPECT_LT(drawn.At(regulus.X, regulus.Y) >> 16, 0x40u) << "the dot, not the ring's red";
}

}  // namespace
}  // namespace sextaro::render
