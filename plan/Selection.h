// Which bodies to shoot in a twilight: every navigational star and planet
// well above the horizon, and the best three for a fix and the best pair.
//
// The choice is scored, lowest cost best:
//   three bodies   the largest departure of the three azimuth gaps from 120°
//                  (bodies evenly round the horizon enclose the position in
//                  their cocked hat), plus kDegreesPerMagnitude for each
//                  magnitude of each body, magnitudes brighter than
//                  kBrightEnough counted as kBrightEnough
//   two bodies     the departure of their azimuth difference from 90° (lines
//                  of position crossing square), plus the same brightness term
// Only bodies between 15° and 70° of altitude take part: below, refraction is
// uncertain; above, the azimuth is hard to swing.
#pragma once

#include <string>
#include <vector>

#include "almanac/Almanac.h"

namespace sextaro::plan {

inline constexpr double kListedLowestDeg = 10;
inline constexpr double kListedHighestDeg = 75;
inline constexpr double kChosenLowestDeg = 15;
inline constexpr double kChosenHighestDeg = 70;
inline constexpr double kDegreesPerMagnitude = 5;
inline constexpr double kBrightEnough = -1;

struct SkyBody {
  std::string Name;
  almanac::BodyKind Kind = almanac::BodyKind::Star;
  double HcDeg = 0;
  double ZnDeg = 0;
  double Mag = 0;
};

enum class ChoiceKind { Three, Pair };

// The chosen bodies and the figures they were chosen by.
struct Choice {
  ChoiceKind Kind = ChoiceKind::Three;
  std::vector<SkyBody> Bodies;  // in order of azimuth; empty when there is no choice
  double GapDepartureDeg = 0;   // three: the largest departure of an azimuth gap from 120°
  double ApartDeg = 0;          // a pair: the difference of their azimuths, 0 to 180
  double LowestHcDeg = 0;
  double HighestHcDeg = 0;
  double BrightestMag = 0;
  double FaintestMag = 0;
};

// The bodies listed between 10° and 75°, brightest first (equal magnitudes
// by name).
std::vector<SkyBody> ListedBodies(std::vector<SkyBody> bodies);

Choice BestThree(const std::vector<SkyBody>& bodies);
Choice BestPair(const std::vector<SkyBody>& bodies);

}  // namespace sextaro::plan
