#include "plan/PlaceTable.h"

#include <algorithm>
#include <cmath>

namespace sextaro::plan {

namespace {

// The cubic through four values at -1, 0, 1, 2, at u (0 to 1 between the
// middle two).
double Lagrange(const std::vector<double>& v, size_t i, double u) {
  const double a = v[i - 1], b = v[i], c = v[i + 1], d = v[i + 2];
  return a * (-u * (u - 1) * (u - 2) / 6) + b * ((u + 1) * (u - 1) * (u - 2) / 2) +
         c * (-(u + 1) * u * (u - 2) / 2) + d * ((u + 1) * u * (u - 1) / 6);
}

}  // namespace

PlaceTable::PlaceTable(const almanac::Body& body, const almanac::Instant& start, double length,
                       double step)
    : step_(step) {
  // One step before the span and two after, for the outer cubics.
  const int count = static_cast<int>(std::ceil(length / step)) + 4;
  double turns = 0;
  for (int i = 0; i < count; ++i) {
    const almanac::Place p = almanac::PlaceOf(body, almanac::Later(start, (i - 1) * step));
    if (!gha_.empty() && p.GhaDeg + turns < gha_.back() - 180) turns += 360;
    gha_.push_back(p.GhaDeg + turns);
    dec_.push_back(p.DecDeg);
    hp_.push_back(p.HpArcmin.value_or(0));
    sd_.push_back(p.SdArcmin.value_or(0));
  }
}

almanac::Place PlaceTable::At(double seconds) const {
  const double x = seconds / step_ + 1;  // index into the samples
  const size_t i =
      std::clamp(static_cast<size_t>(std::max(0.0, std::floor(x))), size_t{1}, gha_.size() - 3);
  const double u = x - static_cast<double>(i);
  almanac::Place place;
  place.GhaDeg = std::fmod(Lagrange(gha_, i, u), 360.0);
  place.DecDeg = Lagrange(dec_, i, u);
  place.HpArcmin = Lagrange(hp_, i, u);
  place.SdArcmin = Lagrange(sd_, i, u);
  return place;
}

}  // namespace sextaro::plan
