/*
 * Checks that Overlap judges outlines by their true shapes, not by their enclosing boxes, and that
 * a circle's polygon covers its circle. A table sets boxes, turned boxes, segments and circle
 * polygons against one upright box, with the arguments in both orders. Shapes that only touch at
 * an edge or corner count as apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "render/LabelShapes.h"

namespace sextaro::render {
namespace {

// A box 10 by 4 turned by `deg` about its centre (cx, cy).
Outline Turned(double cx, double cy, double deg) {
  const double a = deg * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  Outline o;
  for (auto [u, v] : {std::pair{-5.0, -2.0}, {5.0, -2.0}, {5.0, 2.0}, {-5.0, 2.0}})
    o.Corners.push_back({cx + u * c - v * s, cy + u * s + v * c});
  return o;
}

TEST(LabelShapesTest, OverlapAsTheShapesLie) {
  const Outline box = BoxOutline(0, 0, 10, 4);
  struct Case {
    const char* What;
    Outline Other;
    bool Meets;
  };
  // The turned box at (14.2, 7.6) reaches x = 9.25 and y = 2.65, but its near end lies on x + y =
  // 14.73, beyond the corner (10, 4), whose sum is 14. The segment from (8, 6) runs along x + y =
  // 14, exactly through that corner.
  const Case cases[] = {
      {"a box sharing an edge", BoxOutline(10, 0, 20, 4), false},
      {"a box a hair inside", BoxOutline(9.99, 3.99, 20, 8), true},
      {"a box within", BoxOutline(2, 1, 3, 2), true},
      // Their enclosing boxes meet; the turned box clears the corner.
      {"a turned box off the corner", Turned(14.2, 7.6, 45), false},
      {"a turned box on the corner", Turned(12, 5, 45), true},
      {"a segment across", SegmentOutline({5, -3}, {5, 7}), true},
      {"a segment through a corner's gap", SegmentOutline({8, 6}, {13, 1}), false},
      {"a segment within", SegmentOutline({1, 1}, {2, 2}), true},
      {"a segment along an edge's line, beyond it", SegmentOutline({11, 0}, {15, 0}), false},
      {"a circle's polygon on the edge", CircleOutline({12, 2}, 2.5), true},
      {"a circle's polygon clear", CircleOutline({13, 2}, 2.5), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlap(box, c.Other), c.Meets) << c.What;
    EXPECT_EQ(Overlap(c.Other, box), c.Meets) << c.What << ", the other way";
  }
  // Segments on one line, apart and overlapping; crossing segments.
  EXPECT_FALSE(Overlap(SegmentOutline({0, 0}, {1, 1}), SegmentOutline({2, 2}, {3, 3})));
  // The shared stretch has no area, yet segments that run over each other must count as meeting.
  EXPECT_TRUE(Overlap(SegmentOutline({0, 0}, {2, 2}), SegmentOutline({1, 1}, {3, 3})));
  EXPECT_TRUE(Overlap(SegmentOutline({0, 0}, {2, 2}), SegmentOutline({0, 2}, {2, 0})));
}

TEST(LabelShapesTest, ACirclesPolygonHoldsTheCircle) {
  // Twelve corners set on the circle itself would leave the sides' middles at 3 cos 15° = 2.898,
  // and the segments starting at 2.99 would miss there.
  const Outline o = CircleOutline({0, 0}, 3, 12);
  for (int deg = 0; deg < 360; deg += 5) {
    const double a = deg * std::numbers::pi / 180;
    EXPECT_TRUE(Overlap(o, SegmentOutline({2.99 * std::cos(a), 2.99 * std::sin(a)},
                                          {2.999 * std::cos(a), 2.999 * std::sin(a)})))
        << deg;
  }
}

}  // namespace
}  // namespace sextaro::render
