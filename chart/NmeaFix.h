// The fix as a chart plotter takes a position source: an NMEA 0183 GLL
// sentence of the program's own talker.
#pragma once

#include <string>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"

namespace sextaro::chart {

// The talker of the sentences the program sends; no receiver uses it.
inline constexpr const char* kNmeaTalker = "SX";

// GllSentence
//   Returned: "$SXGLL,4110.0000,N,07015.0000,W,220740.00,A*hh" and CR LF:
//             latitude and longitude to 0.0001' (carried whole into the
//             degree when they round to 60'), the UTC time of day to the
//             second, status A (valid). The form of NMEA 0183 2.0, without
//             the later mode indicator, whose letters all name a kind of
//             GNSS or dead-reckoning receiver.
std::string GllSentence(const fix::Position& at, const almanac::Instant& time);

}  // namespace sextaro::chart
