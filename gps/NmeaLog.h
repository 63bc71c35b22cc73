// A recorded NMEA 0183 log read into a GPS track: the positions of its RMC,
// GGA and GLL sentences (any talker), every checksum checked. A sentence that
// is malformed or fails its checksum is counted and skipped, as is one whose
// receiver had no fix; other sentence types are passed over.
#pragma once

#include <string_view>

#include "gps/GpsTrack.h"

namespace sextaro::gps {

// ReadNmeaLog
//   Given:    text   the log, one sentence a line (CR LF or LF); blank lines
//                    and lines starting with "#" are comments
//   Returned: the track, sorted by time
//   Notes:    GGA and GLL carry the time of day only: they take the date of
//             the RMC before them (the first RMC for those ahead of it),
//             the day after or before when the clock has passed midnight
//             since. Throws GpsError for a log without one position, or with
//             GGA or GLL positions and no RMC to date them.
GpsTrack ReadNmeaLog(std::string_view text);

}  // namespace sextaro::gps
