// A GPX file (GPX 1.0 or 1.1, as chart plotters and loggers write them) read
// into a GPS track: the points of its tracks that carry a time. A point
// without a time, or with a position or time that does not read, is counted
// and skipped.
#pragma once

#include <string_view>

#include "gps/GpsTrack.h"

namespace sextaro::gps {

// ReadGpxTrack
//   Given:    text   the file's bytes
//   Returned: the track, sorted by time
//   Notes:    Parsed by libxml2 without the network and without expanding
//             entities. Throws GpsError for a file that is not well-formed
//             XML, whose root is not <gpx>, or that has no track point with
//             a time. Times are ISO 8601 UTC ("Z" or "+00:00").
GpsTrack ReadGpxTrack(std::string_view text);

}  // namespace sextaro::gps
