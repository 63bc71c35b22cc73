#include "render/LabelShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace sextaro::render {
namespace {

struct Span {
  double Low = std::numeric_limits<double>::infinity();
  double High = -std::numeric_limits<double>::infinity();
};

Span Project(const Outline& o, Point axis) {
  Span s;
  for (const Point& p : o.Corners) {
    const double d = p.X * axis.X + p.Y * axis.Y;
    s.Low = std::min(s.Low, d);
    s.High = std::max(s.High, d);
  }
  return s;
}

// Whether some normal of an edge of `o` (or of a segment's one edge) keeps
// the two apart.
bool Separates(const Outline& o, const Outline& a, const Outline& b) {
  const size_t n = o.Corners.size();
  // A single point has no edge; a segment has one, taken once.
  const size_t edges = n < 2 ? 0 : (n == 2 ? 1 : n);
  for (size_t k = 0; k < edges; ++k) {
    const Point& p = o.Corners[k];
    const Point& q = o.Corners[(k + 1) % n];
    const Point normal{q.Y - p.Y, p.X - q.X};
    if (normal.X == 0 && normal.Y == 0) continue;
    const Span sa = Project(a, normal), sb = Project(b, normal);
    // A margin of a millionth of the edge's length squared: shapes that
    // only touch are apart.
    const double slack = 1e-9 * (normal.X * normal.X + normal.Y * normal.Y);
    // Two segments on one line touch along it: the line's direction decides
    // (Overlap), not this normal.
    const bool flat = sa.High - sa.Low <= slack && sb.High - sb.Low <= slack;
    if (flat && std::fabs(sa.Low - sb.Low) <= slack) continue;
    if (sa.High <= sb.Low + slack || sb.High <= sa.Low + slack) return true;
  }
  return false;
}

}  // namespace

Outline BoxOutline(double x0, double y0, double x1, double y1) {
  return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

Outline SegmentOutline(Point a, Point b) {
  return {{a, b}};
}

Outline CircleOutline(Point centre, double radius, int sides) {
  // The corners of the polygon whose sides touch the circle.
  const double out = radius / std::cos(std::numbers::pi / sides);
  Outline o;
  for (int k = 0; k < sides; ++k) {
    const double t = 2 * std::numbers::pi * k / sides;
    o.Corners.push_back({centre.X + out * std::cos(t), centre.Y + out * std::sin(t)});
  }
  return o;
}

std::vector<Outline> EllipseCurve(Point centre, double major, double minor, double angleRad,
                                  int sides) {
  const double c = std::cos(angleRad), s = std::sin(angleRad);
  const auto at = [&](int k) {
    const double t = 2 * std::numbers::pi * k / sides;
    const double u = major * std::cos(t), v = minor * std::sin(t);
    return Point{centre.X + u * c - v * s, centre.Y + u * s + v * c};
  };
  std::vector<Outline> segments;
  for (int k = 0; k < sides; ++k) segments.push_back(SegmentOutline(at(k), at(k + 1)));
  return segments;
}

bool Overlap(const Outline& a, const Outline& b) {
  if (a.Corners.empty() || b.Corners.empty()) return false;
  if (Separates(a, a, b) || Separates(b, a, b)) return false;
  // Two segments (or points) on one line share each normal: the line's own
  // direction decides.
  if (a.Corners.size() <= 2 && b.Corners.size() <= 2) {
    const Outline& line = a.Corners.size() == 2 ? a : b;
    const Point along{line.Corners.back().X - line.Corners.front().X,
                      line.Corners.back().Y - line.Corners.front().Y};
    if (along.X != 0 || along.Y != 0) {
      const Span sa = Project(a, along), sb = Project(b, along);
      if (sa.High <= sb.Low || sb.High <= sa.Low) return false;
    }
  }
  return true;
}

double DistanceTo(const Outline& o, Point p) {
  bool inside = true;
  double nearest = std::numeric_limits<double>::infinity();
  const size_t n = o.Corners.size();
  for (size_t k = 0; k < n; ++k) {
    const Point& a = o.Corners[k];
    const Point& b = o.Corners[(k + 1) % n];
    const double ex = b.X - a.X, ey = b.Y - a.Y;
    const double length2 = ex * ex + ey * ey;
    const double t =
        length2 > 0 ? std::clamp(((p.X - a.X) * ex + (p.Y - a.Y) * ey) / length2, 0.0, 1.0) : 0;
    nearest = std::min(nearest, std::hypot(p.X - a.X - t * ex, p.Y - a.Y - t * ey));
    // Corners in order round the box keep the point on one side of every edge.
    if (ex * (p.Y - a.Y) - ey * (p.X - a.X) < 0) inside = false;
  }
  return inside ? 0 : nearest;
}

bool Within(const Outline& inner, double x0, double y0, double x1, double y1) {
  return std::all_of(inner.Corners.begin(), inner.Corners.end(), [&](const Point& p) {
    return p.X >= x0 && p.X <= x1 && p.Y >= y0 && p.Y <= y1;
  });
}

}  // namespace sextaro::render
