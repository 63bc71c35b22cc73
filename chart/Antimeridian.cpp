#include "chart/Antimeridian.h"

#include "angles/AngleMath.h"

namespace sextaro::chart {
namespace {

// The longitude of b reached from a the shorter way round: it passes 180 or
// -180 when the step crosses the antimeridian.
double LonFrom(const fix::Position& a, const fix::Position& b) {
  return a.LonDeg + angles::Wrap180(b.LonDeg - a.LonDeg);
}

// The meridian a longitude so reached lies beyond: 180 east of it, -180 west
// of it, 0 for none.
double MeridianPassed(double lon) {
  return lon > 180 ? 180 : lon < -180 ? -180 : 0;
}

// The latitude where the step from a to b (b's longitude as reached from a)
// meets the meridian m.
double LatAt(const fix::Position& a, const fix::Position& b, double m) {
  return a.LatDeg + (m - a.LonDeg) / (b.LonDeg - a.LonDeg) * (b.LatDeg - a.LatDeg);
}

// The part of a closed ring that keep(lon) keeps, clipped at the meridian m
// (Sutherland and Hodgman's clipping at one edge), closed again.
template <class Keep>
std::vector<fix::Position> Clipped(const std::vector<fix::Position>& ring, double m, Keep keep) {
  std::vector<fix::Position> part;
  for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
    const fix::Position& a = ring[k];
    const fix::Position& b = ring[k + 1];
    if (keep(a.LonDeg)) part.push_back(a);
    if (keep(a.LonDeg) != keep(b.LonDeg)) part.push_back({LatAt(a, b, m), m});
  }
  if (!part.empty()) part.push_back(part.front());
  return part;
}

}  // namespace

Pieces PathPieces(const std::vector<fix::Position>& path) {
  Pieces pieces(1);
  for (std::size_t k = 0; k < path.size(); ++k) {
    if (k > 0) {
      const fix::Position& a = path[k - 1];
      const fix::Position b{path[k].LatDeg, LonFrom(a, path[k])};
      if (const double m = MeridianPassed(b.LonDeg); m != 0) {
        const double lat = LatAt(a, b, m);
        pieces.back().push_back({lat, m});
        pieces.push_back({{lat, -m}});
      }
    }
    pieces.back().push_back(path[k]);
  }
  return pieces;
}

Pieces RingPieces(const std::vector<fix::Position>& ring) {
  // The longitudes made continuous from the first corner on.
  std::vector<fix::Position> joined = ring;
  double m = 0;
  for (std::size_t k = 1; k < joined.size(); ++k) {
    joined[k].LonDeg = LonFrom(joined[k - 1], ring[k]);
    if (m == 0) m = MeridianPassed(joined[k].LonDeg);
  }
  if (m == 0) return {ring};
  // The part on the first corner's side of m as it is, the part beyond it
  // taken round to the other side.
  const bool east = m > 0;
  const auto near = [&](double lon) { return east ? lon <= m : lon >= m; };
  const auto beyond = [&](double lon) { return east ? lon >= m : lon <= m; };
  Pieces pieces{Clipped(joined, m, near), Clipped(joined, m, beyond)};
  for (fix::Position& p : pieces[1]) p.LonDeg -= 2 * m;
  return pieces;
}

}  // namespace sextaro::chart
