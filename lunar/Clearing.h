// Clearing a lunar distance: from the sextant's reading of the angle between
// the Moon's limb and another body, seen from the ship through the air, to
// the angle between their centres seen from the Earth's centre, the one the
// almanac's places give.
//
// The rigorous clearing (Borda's): the air and the parallax move each body
// along its vertical circle only, so the difference of azimuth found from the
// apparent altitudes and the apparent distance is kept while each altitude is
// corrected, and the cleared distance follows from the corrected altitudes:
//   cos D = (cos d - sin h1 sin h2) cos H1 cos H2 / (cos h1 cos h2) + sin H1 sin H2
// (d, h apparent; D, H geocentric). Here it is worked on vectors so that the
// parallax is taken toward the Earth's centre, which lies off the zenith's
// line on an oblate Earth (the observer's geocentric place: Meeus,
// Astronomical Algorithms, 2nd ed., ch. 11; the topocentric place, ch. 40).
#pragma once

#include <optional>
#include <string>

#include "fix/SightWork.h"
#include "lunar/LunarSight.h"

namespace sextaro::lunar {

// What the clearing needs of one body at the time of the sight.
struct BodySeen {
  std::string Name;               // for the messages
  double GeocentricAltDeg = 0;    // Hc at the DR, from the almanac's place
  double AzimuthDeg = 0;          // Zn at the DR
  double DistanceEarthRadii = 0;  // geocentric, in equatorial radii; infinity for a star
  double SdArcmin = 0;  // geocentric semi-diameter of a disc observed by its limb; 0 for a point
  std::optional<double> HsDeg;  // the sextant altitude (a disc's lower limb); none: computed
};

// One body's steps. Angles in degrees, corrections in arc-minutes signed to
// be added.
struct BodyClearing {
  std::optional<double> HsDeg;  // as observed; none when computed from the DR
  double IndexArcmin = 0;
  double DipArcmin = 0;
  double ApparentAltDeg = 0;  // the centre, as seen through the air
  double RefractionArcmin = 0;
  double TopocentricAltDeg = 0;  // the centre, without the air
  double ParallaxArcmin = 0;     // to the altitude seen from the Earth's centre
  double GeocentricAltDeg = 0;
  double AzimuthDeg = 0;
  double SdArcmin = 0;            // geocentric; 0 for a point
  double AugmentationArcmin = 0;  // the observer nearer the body than the Earth's centre
  double ContractionArcmin = 0;   // refraction squeezing the disc toward the other body
  double ApparentSdArcmin() const { return SdArcmin + AugmentationArcmin + ContractionArcmin; }
};

struct Clearing {
  double SextantDeg = 0;
  double IndexArcmin = 0;
  double ObservedDeg = 0;   // the sextant's reading, index error out
  double MoonSdArcmin = 0;  // the Moon's apparent SD: + from the near limb, - from the far
  double BodySdArcmin = 0;  // the Sun's apparent SD (its near limb); 0 for a point
  double ApparentDeg = 0;   // centre to centre, through the air, from the ship
  double ClearedDeg = 0;    // centre to centre from the Earth's centre
  BodyClearing Moon;
  BodyClearing Other;
};

// A body lower than this, observed or computed, is refused: the refraction
// (and the contraction of the limbs) is not known well enough below.
inline constexpr double kLowestLunarAltitudeDeg = 3.0;

// ClearDistance
//   Given:    observer    height of eye, index error, air
//             drLatDeg    the DR's latitude (geodetic), degrees
//             sextantDeg  the sextant's reading of the distance, degrees
//             limb        the Moon's limb it was measured from
//             moon, other the two bodies at the time of the sight
//   Notes:    Throws LunarRefused for a body below kLowestLunarAltitudeDeg,
//             or for altitudes and a distance that cannot go together (the
//             distance less than the difference of the altitudes, or more
//             than their zenith distances' sum).
Clearing ClearDistance(const fix::Observer& observer, double drLatDeg, double sextantDeg,
                       MoonLimb limb, const BodySeen& moon, const BodySeen& other);

}  // namespace sextaro::lunar
