/*
 * Lays out the morning and evening fixture charts and checks the finished geometry and label text,
 * without drawing anything. Altitude, rim and name labels are pooled for one overlap check against
 * each other, the drawn marks and the page. Bodies, Names, Leaders and Discs are read as parallel
 * arrays, so one index stands for the same body in each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/SkyChartLayout.h"
#include "tests/render/ChartFixtures.h"
#include "tests/render/LayoutChecks.h"

namespace sextaro::render {
namespace {

using testing::kEvening;
using testing::kMorning;

std::vector<PlacedLabel> AllLabels(const SkyChartLayout& layout) {
  std::vector<PlacedLabel> all = layout.Altitudes;
  all.insert(all.end(), layout.Rim.begin(), layout.Rim.end());
  all.insert(all.end(), layout.Names.begin(), layout.Names.end());
  return all;
}

TEST(SkyChartLayoutTest, NoLabelMeetsAnotherLabelADiscOrARing) {
  for (const SkyChart* chart : {&kMorning, &kEvening}) {
    SCOPED_TRACE(chart->Title);
    const SkyChartLayout layout = LayOutSkyChart(*chart);
    // The loop below indexes Names by body, so a missing name has to stop the test here.
    ASSERT_EQ(layout.Names.size(), chart->Bodies.size());
    testing::ExpectNothingOverlaps(AllLabels(layout), layout.Drawn, 0, 0, kSkyChartWidthPt,
                                   kSkyChartHeightPt);
    // And each name reads as its own body's: joined to it by a leader, or
    // nearer its disc's edge than any other disc.
    const auto gap = [&](size_t name, size_t disc) {
      const ChartDisc& d = layout.Discs[disc];
      // The edge is the disc's own or the ring's outer one, half a stroke beyond its radius,
      // whichever reaches farther.
      return DistanceTo(layout.Names[name].Box, d.At) -
             std::max(d.RadiusPt, d.RingRadiusPt + kChosenRingWidthPt / 2);
    };
    for (size_t k = 0; k < chart->Bodies.size(); ++k) {
      // A leader already ties the name to its body, so such a name may lie nearer another disc.
      if (!layout.Leaders[k].Corners.empty()) continue;
      for (size_t m = 0; m < chart->Bodies.size(); ++m)
        if (m != k) {
          EXPECT_LT(gap(k, k), gap(k, m))
              << chart->Bodies[k].Name << "'s name lies nearer " << chart->Bodies[m].Name;
        }
    }
  }
}

TEST(SkyChartLayoutTest, EachChosenBodyCarriesItsHcAndZn) {
  const SkyChartLayout layout = LayOutSkyChart(kMorning);
  for (size_t k = 0; k < kMorning.Bodies.size(); ++k) {
    const std::vector<TextLine>& lines = layout.Names[k].Block.Lines;
    if (!kMorning.Bodies[k].Chosen) {
      EXPECT_EQ(lines.size(), 1u) << kMorning.Bodies[k].Name;
      continue;
    }
    ASSERT_EQ(lines.size(), 2u) << kMorning.Bodies[k].Name;
    EXPECT_EQ(lines[0].Text, kMorning.Bodies[k].Name);
  }
  // Jupiter at Hc 39.4°, Zn 251.6°; Kochab at 55.2°, 011.6°.
  EXPECT_EQ(layout.Names[1].Block.Lines[1].Text, "Hc 39°24.0'  Zn 251.6°");
  // Hc is split into degrees and minutes, 0.2° giving 12.0', and Zn is padded to three whole
  // digits.
  EXPECT_EQ(layout.Names[14].Block.Lines[1].Text, "Hc 55°12.0'  Zn 011.6°");
}

}  // namespace
}  // namespace sextaro::render
