// Angles from the command line put into the worksheet's entries, degrees and
// minutes apart with the name or sign as the interactive program takes them,
// so that the core works on exactly what a user would have typed.
#pragma once

#include <string>

#include "angles/AngleReader.h"

namespace sextaro {
struct Worksheet;
}

namespace sextaro::cli {

// Degrees, minutes and a name: `positive` ("N", "E", "+") or `negative`.
void PutEntry(const angles::AngleParts& angle, double& deg, double& min, std::string& name,
              const char* positive, const char* negative);

// The fourteen sight entries: DR latitude, declination, GHA, DR longitude, Ho.
struct SightAngles {
  angles::AngleParts Lat;
  angles::AngleParts Dec;
  angles::AngleParts Gha;
  angles::AngleParts Lon;
  angles::AngleParts Ho;
};

void PutSight(Worksheet& ws, const SightAngles& sight);

}  // namespace sextaro::cli
