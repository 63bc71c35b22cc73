// Sight logs for `sextaro-cli fix`, of two kinds:
//
// - random: a DR anywhere (the poles too), 1 to 20 sights of random bodies,
//   limbs, times and sextant altitudes; most cannot be worked or disagree,
//   and the program must say so;
// - true: the sights an observer on a known track would take, their Hs made
//   from the almanac's place, the spherical triangle and the altitude
//   corrections undone, so that the fix must come out at the true position;
// - blundered: the same with a sight or more misread by degrees, so that its
//   line stands far from the others and the fix must be flagged.
#pragma once

#include <optional>
#include <string>

#include "tests/property/Random.h"

namespace sextaro::testing {

struct TruePosition {
  double LatDeg = 0;
  double LonDeg = 0;
  // Whether the lines cross widely enough for the fix to be held to it.
  bool WellCrossed = false;
};

struct SightLogCase {
  std::string Text;                   // the TOML file
  std::optional<std::string> At;      // a --at time, when the case gives one
  std::optional<TruePosition> Truth;  // where the fix must be (true logs)
};

SightLogCase RandomSightLog(Random& random);
SightLogCase TrueSightLog(Random& random);
SightLogCase BlunderedSightLog(Random& random);

}  // namespace sextaro::testing
