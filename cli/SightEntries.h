// Angles from the command line as the sight entries of the core, degrees and
// minutes apart with the name or sign as the interactive program takes them,
// so that the core works on exactly what a user would have typed.
#pragma once

#include "cli/AngleText.h"
#include "worksheet/SightEntries.h"

namespace sextaro::cli {

// Degrees, minutes and a name: `positive` ("N", "E", "+") or `negative`.
EntryAngle EntryOf(const AngleParts& angle, const char* positive, const char* negative);

// The fourteen sight entries: DR latitude, declination, GHA, DR longitude, Ho.
struct SightAngles {
  AngleParts Lat;
  AngleParts Dec;
  AngleParts Gha;
  AngleParts Lon;
  AngleParts Ho;
};

SightEntries EntriesOf(const SightAngles& sight);

}  // namespace sextaro::cli
