// Differences of angles for the almanac's tests, and their spread.
#pragma once

#include <algorithm>
#include <cmath>

namespace sextaro::almanac {

// a - b in arc-minutes, taken the short way round the circle.
inline double ArcminDifference(double aDeg, double bDeg) {
  double d = std::fmod(aDeg - bDeg, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d * 60;
}

// The largest and the RMS of the differences added.
struct Spread {
  double Max = 0;
  double SumSquares = 0;
  int Count = 0;
  void Add(double d) {
    Max = std::max(Max, std::abs(d));
    SumSquares += d * d;
    ++Count;
  }
  double Rms() const { return Count == 0 ? 0 : std::sqrt(SumSquares / Count); }
};

}  // namespace sextaro::almanac
