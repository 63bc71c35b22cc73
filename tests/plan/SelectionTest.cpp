/*
 * Runs the choice of bodies on small hand-made skies, so that the expected answer follows from the
 * altitudes, azimuths and magnitudes written in the test. Names reduces a list or a Choice to its
 * names in order, which makes ElementsAre check the order as well as the members. ReasonText is
 * checked on the same choices, since its figures must agree with the bodies chosen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/ChoiceText.h"
#include "plan/Selection.h"

namespace sextaro::plan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Makes even the body named Venus a star, so the kind plays no part in which bodies are chosen
// here.
SkyBody Star(const std::string& name, double hc, double zn, double mag) {
  return {name, almanac::BodyKind::Star, hc, zn, mag};
}

std::vector<std::string> Names(const std::vector<SkyBody>& bodies) {
  std::vector<std::string> names;
  for (const SkyBody& b : bodies) names.push_back(b.Name);
  return names;
}

std::vector<std::string> Names(const Choice& choice) {
  return Names(choice.Bodies);
}

TEST(ListedBodiesTest, KeepsTenToSeventyFiveDegreesBrightestFirst) {
  const auto listed = ListedBodies({Star("Low", 9.9, 10, -1), Star("Edge", 10, 20, 1.5),
                                    Star("Top", 75, 30, 0.5), Star("High", 75.1, 40, 0),
                                    Star("Venus", 30, 50, -4.2), Star("Also", 40, 60, 1.5)});
  // Both altitude limits belong to the range: 10° and 75° stay, 9.9° and 75.1° go, however bright.
  // Also and Edge tie at 1.5, and Also comes first though given later, so a tie does not keep the
  // input order.
  EXPECT_THAT(Names(listed), ElementsAre("Venus", "Top", "Also", "Edge"));
}

TEST(BestThreeTest, EvenSpreadWinsOverAClusterOfBrighterBodies) {
  const auto three =
      BestThree({Star("A", 40, 10, 0), Star("B", 40, 30, 0), Star("C", 40, 50, 0),
                 Star("N", 40, 0, 2), Star("SE", 40, 120, 2), Star("SW", 40, 240, 2)});
  EXPECT_THAT(Names(three), ElementsAre("N", "SE", "SW"));
  EXPECT_THAT(ReasonText(three), HasSubstr("within 0° of 120°"));
}

TEST(BestThreeTest, BrightnessDecidesBetweenNearlyEqualSpreads) {
  // 5° more departure from 120° is worth less than two magnitudes.
  const auto three = BestThree({Star("N", 40, 0, 2), Star("SE", 40, 120, 2), Star("SW", 40, 240, 2),
                                Star("Bright", 40, 125, 0)});
  // The gaps are 125°, 115° and, round north, 120°, so the reason text gives the largest
  // departure, 5°.
  EXPECT_THAT(Names(three), ElementsAre("N", "Bright", "SW"));
  EXPECT_EQ(ReasonText(three),
            "N, Bright, SW: Zn 0°, 125°, 240°, gaps within 5° of 120°; "
            "Hc 40° to 40°, mag 0.0 to 2.0");
}

TEST(BestThreeTest, GapsAreMeasuredRoundNorth) {
  // 350, 110, 230 are evenly spread across 0°; 350, 10, 230 are not.
  const auto three = BestThree(
      {Star("A", 40, 350, 1), Star("B", 40, 110, 1), Star("C", 40, 230, 1), Star("D", 40, 10, 1)});
  // The three come back in order of azimuth, 110°, 230°, 350°, not in the order given.
  EXPECT_THAT(Names(three), ElementsAre("B", "C", "A"));
}

TEST(BestThreeTest, OnlyFifteenToSeventyDegreesTakePart) {
  const auto three =
      BestThree({Star("N", 14.9, 0, 0), Star("E", 40, 120, 0), Star("W", 70.1, 240, 0),
                 Star("Low", 15, 0, 3), Star("High", 70, 240, 3)});
  // N and W share the azimuths of Low and High and are three magnitudes brighter, so they would
  // win if 14.9° or 70.1° were let in.
  EXPECT_THAT(Names(three), ElementsAre("Low", "E", "High"));
  // With one body left in the range the choice is empty, not a partial three.
  EXPECT_TRUE(BestThree({Star("E", 40, 120, 0), Star("W", 72, 240, 0), Star("N", 12, 0, 0)})
                  .Bodies.empty());
}

TEST(BestThreeTest, VeryBrightBodiesDoNotOutweighTheSpread) {
  // Venus counts as magnitude -1: in the place of N it would gain 12.5°, not
  // 30°, against the 25° its azimuth departs from the even spread.
  const auto three = BestThree({Star("Venus", 30, 25, -4.5), Star("N", 40, 0, 1.5),
                                Star("SE", 40, 120, 1.5), Star("SW", 40, 240, 1.5)});
  EXPECT_THAT(Names(three), ElementsAre("N", "SE", "SW"));
}

TEST(BestPairTest, NearestToASquareCrossingThenBrighter) {
  const auto pair = BestPair(
      {Star("A", 40, 0, 1), Star("B", 40, 45, 1), Star("C", 40, 92, 1), Star("D", 40, 180, 1)});
  // A with C crosses at 92° and C with D at 88°, both 2° from square and equally bright; this pins
  // A and C as the answer to that tie.
  EXPECT_THAT(Names(pair), ElementsAre("A", "C"));
  EXPECT_EQ(ReasonText(pair), "A, C: Zn 0° and 92°, 92° apart; Hc 40° to 40°, mag 1.0 to 1.0");
  // Across north: 300° and 30° are 90° apart.
  EXPECT_THAT(Names(BestPair({Star("A", 40, 30, 1), Star("B", 40, 300, 1), Star("C", 40, 200, 1)})),
              ElementsAre("A", "B"));
  EXPECT_THAT(ReasonText(BestPair({Star("A", 40, 30, 1)})), HasSubstr("no two bodies"));
}

}  // namespace
}  // namespace sextaro::plan
