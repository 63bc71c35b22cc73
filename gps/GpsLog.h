// A recorded GPS track of either kind, told apart by its first character: an
// NMEA 0183 log ("$", "!" or a "#" comment) or a GPX file ("<").
#pragma once

#include <string_view>

#include "gps/GpsTrack.h"

namespace sextaro::gps {

// Throws GpsError for a text that is neither, or that its reader refuses.
GpsTrack ReadGpsLog(std::string_view text);

}  // namespace sextaro::gps
