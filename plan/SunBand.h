// The stretches of the Sun's way up (or down) during which its centre is
// between two altitudes, along a DR track: the twilights are these stretches
// for -12° and -6°. A stretch ends where the Sun crosses a limit, or where it
// turns inside the band, or at the end of the span searched.
//
// The altitude is sampled every 10 minutes (from the Sun's fitted places, as
// for the day's events); between two turns it rises or falls throughout, so
// each limit is crossed at most once there. A DR that runs fast at a high
// latitude, or circles near a pole, makes the Sun climb and sink more than
// once a day: each way is a stretch of its own.
#pragma once

#include <vector>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"

namespace sextaro::plan {

enum class BandEndKind { Crossing, Turn, SpanEnd };

struct BandEnd {
  almanac::Instant Time;
  double AltitudeDeg = 0;
  BandEndKind Kind = BandEndKind::Crossing;
};

// Dark: the end at the lower altitude; Light: the end at the higher.
struct BandStretch {
  BandEnd Dark;
  BandEnd Light;
};

// The stretches in time order, in the `lengthS` seconds from `from`, of the
// Sun's way up (`rising`) or down with its centre between lowDeg and highDeg.
std::vector<BandStretch> SunBandStretches(const fix::Track& track, const almanac::Instant& from,
                                          double lengthS, bool rising, double lowDeg,
                                          double highDeg);

}  // namespace sextaro::plan
