// Angles from the command line as the sight entries of the core, degrees and
// minutes apart with the name or sign as the interactive program takes them,
// so that the core works on exactly what a user would have typed.
#pragma once

#include "angles/AngleReader.h"
#include "worksheet/SightEntries.h"

namespace sextaro::cli {

// Degrees, minutes and a name: `positive` ("N", "E", "+") or `negative`.
EntryAngle EntryOf(const angles::AngleParts& angle, const char* positive, const char* negative);

// The fourteen sight entries: DR latitude, declination, GHA, DR longitude, Ho.
struct SightAngles {
  angles::AngleParts Lat;
  angles::AngleParts Dec;
  angles::AngleParts Gha;
  angles::AngleParts Lon;
  angles::AngleParts Ho;
};

SightEntries EntriesOf(const SightAngles& sight);

}  // namespace sextaro::cli
