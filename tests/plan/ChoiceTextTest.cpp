#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plan/ChoiceText.h"

namespace sextaro::plan {
namespace {

using testing::ElementsAre;

SkyBody Star(const char* name, double hc, double zn, double mag) {
  return {name, almanac::BodyKind::Star, hc, zn, mag};
}

// The text writes the summary on the label's line and each figure on a line
// of its own; the JSON joins them: both from the same parts.
TEST(ChoiceTextTest, SummaryThenFiguresOrWhyThereIsNoChoice) {
  const ChoiceReason three = ReasonOf(
      BestThree({Star("N", 20, 358, 1.44), Star("SE", 65, 121, -0.04), Star("SW", 33, 236, 2)}));
  EXPECT_EQ(three.Summary, "SE, SW, N");
  EXPECT_THAT(three.Figures, ElementsAre("Zn 121°, 236°, 358°, gaps within 5° of 120°",
                                         "Hc 20° to 65°, mag 0.0 to 2.0"));
  const ChoiceReason none = ReasonOf(BestThree({Star("A", 40, 0, 1), Star("B", 40, 90, 1)}));
  EXPECT_EQ(none.Summary, "no three bodies between 15° and 70°");
  EXPECT_TRUE(none.Figures.empty());
  EXPECT_EQ(ReasonText(BestPair({})), "no two bodies between 15° and 70°");
}

}  // namespace
}  // namespace sextaro::plan
