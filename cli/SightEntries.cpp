#include "cli/SightEntries.h"

#include "worksheet/Worksheet.h"

namespace sextaro::cli {

using angles::AngleParts;

void PutEntry(const AngleParts& angle, double& deg, double& min, std::string& name,
              const char* positive, const char* negative) {
  deg = angle.Deg;
  min = angle.Min;
  name = angle.Negative ? negative : positive;
}

void PutSight(Worksheet& ws, const SightAngles& sight) {
  PutEntry(sight.Lat, ws.LatDeg, ws.LatMin, ws.LatName, "N", "S");
  PutEntry(sight.Dec, ws.DecDeg, ws.DecMin, ws.DecName, "N", "S");
  std::string unnamed;
  PutEntry(sight.Gha, ws.GhaDeg, ws.GhaMin, unnamed, "", "");
  PutEntry(sight.Lon, ws.LonDeg, ws.LonMin, ws.LonName, "E", "W");
  PutEntry(sight.Ho, ws.HoDeg, ws.HoMin, ws.HoSign, "+", "-");
}

}  // namespace sextaro::cli
