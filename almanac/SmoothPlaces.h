// Apparent places of some bodies (true equator and equinox of date, as
// geocentric vectors in AU) and the equation of the equinoxes, from
// Chebyshev fits over spans of a few days, refitted as time moves on. One
// evaluation of the theories per node instead of per hour.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "almanac/Almanac.h"
#include "almanac/Chebyshev.h"

namespace sextaro::almanac {

class SmoothPlaces {
 public:
  // Time is in days of UT1 from `origin`; spans of `spanDays` fitted at
  // `nodes` nodes each. Suns, Moons and planets only.
  SmoothPlaces(const Instant& origin, std::vector<Body> bodies, double spanDays, int nodes);

  // 3 values per body (x, y, z) and then the equation of the equinoxes in
  // degrees, at t days from the origin (t >= 0).
  const std::vector<double>& At(double t);

  // The place of the body at `index` in the list at t days from the origin:
  // GHA and declination, GHA Aries, and SD and HP from its distance.
  Place PlaceAt(std::size_t index, double t);

 private:
  void Sample(double t, double* values) const;

  Instant origin_;
  std::vector<Body> bodies_;
  double span_;
  int nodes_;
  std::optional<ChebyshevFit> fit_;
  std::vector<double> values_;
};

}  // namespace sextaro::almanac
