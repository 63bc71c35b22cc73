// The noon sight on a moving ship: the body's meridian passage at the DR's
// longitude, the time of its greatest altitude (before or after the passage
// when the ship runs north or south, or the declination changes), and the
// latitude at noon with the ship's run from the sight taken in.
#pragma once

#include <optional>

#include "almanac/Almanac.h"
#include "almanac/Time.h"
#include "fix/DeadReckoning.h"

namespace sextaro::fix {

struct NoonSight {
  almanac::Instant MeridianPassage;  // at the DR's longitude on the track
  almanac::Instant GreatestAltitude;
  double GreatestAfterMinutes = 0;  // negative: before the passage
  // The meridian altitude's change, arc-minutes per hour: positive while the
  // ship closes the body's declination.
  double MeridianRateArcminPerHour = 0;
  double GreatestAboveMeridianArcmin = 0;  // the greatest altitude less the meridian altitude
  double LatitudeAtNoonDeg = 0;            // at the meridian passage
};

// NoonOnTrack
//   Given:    body        the body observed on the meridian
//             dr          the DR track
//             sightTime   the sight's time
//             sightLatDeg the latitude the sight gives at its own time
//                         (LatitudeAtLongitude)
//   Returned: the passage, the greatest altitude and the latitude at noon;
//             none when no passage is found within an hour of the sight
//   Notes:    The passage by Newton's rule on the LHA at the DR's longitude,
//             the rates of GHA and declination over ten minutes of the
//             almanac; the greatest altitude by GreatestAltitudeHours; the
//             latitude run along the track's north component, as the manuals
//             carry a noon latitude to the time of noon.
std::optional<NoonSight> NoonOnTrack(const almanac::Body& body, const Track& dr,
                                     const almanac::Instant& sightTime, double sightLatDeg);

}  // namespace sextaro::fix
