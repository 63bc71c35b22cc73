// The shapes a picture's layout keeps apart, in points of the page (x to the
// right, y down): a label's box, which may be turned along a line, and what
// is drawn (a segment of a line, the outline of a mark), each held as a
// convex polygon.
#pragma once

#include <vector>

namespace sextaro::render {

struct Point {
  double X = 0;
  double Y = 0;
};

// A convex polygon by its corners in order round it; two corners make a
// segment, one a point.
struct Outline {
  std::vector<Point> Corners;
};

// The box from (x0, y0) to (x1, y1).
Outline BoxOutline(double x0, double y0, double x1, double y1);
Outline SegmentOutline(Point a, Point b);
// A polygon of `sides` round the circle, its sides touching it (so that it
// holds the whole circle).
Outline CircleOutline(Point centre, double radius, int sides = 12);

// The curve of an ellipse, semi-axes `major` and `minor` with the major axis
// turned `angleRad` from the page's x axis toward its y axis, as the
// segments of a polygon of `sides` on it: for a curve drawn and not filled.
// A box that crosses the curve crosses a segment, unless it lies within
// major * (1 - cos(180° / sides)) of it.
std::vector<Outline> EllipseCurve(Point centre, double major, double minor, double angleRad,
                                  int sides = 96);

// Whether two outlines share any point that is not on both their edges (the
// separating axis test: convex shapes are apart when some edge's normal
// separates their projections). Outlines that only touch are apart.
bool Overlap(const Outline& a, const Outline& b);

// The distance from a point to a convex polygon (corners in order round it,
// as BoxOutline and a placed label's box give them), 0 within it.
double DistanceTo(const Outline& o, Point p);

// Whether every corner of `inner` lies within the box from (x0, y0) to
// (x1, y1).
bool Within(const Outline& inner, double x0, double y0, double x1, double y1);

}  // namespace sextaro::render
