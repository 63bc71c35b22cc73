/*
 * Fills the worksheet's sight entries and copies them to and from the grouped SightEntries,
 * leaving its other fields alone.
 */
#include "worksheet/Worksheet.h"

namespace sextaro {

Worksheet StartWorksheet() {
  Worksheet ws;
  ws.LatDeg = 30;
  ws.LatMin = 33;
  ws.LatName = "N";
  ws.DecDeg = 15;
  ws.DecMin = 22;
  ws.DecName = "N";
  ws.GhaDeg = 110;
  ws.GhaMin = 11;
  ws.LonDeg = 150;
  ws.LonMin = 44;
  ws.LonName = "W";
  ws.HoDeg = 50;
  ws.HoMin = 0;
  ws.HoSign = "+";
  return ws;
}

SightEntries SightEntriesOf(const Worksheet& ws) {
  // Filled by position: the rows must keep the member order of SightEntries, as two swapped rows
  // would still compile.
  return {{ws.LatDeg, ws.LatMin, ws.LatName},
          {ws.DecDeg, ws.DecMin, ws.DecName},
          {ws.GhaDeg, ws.GhaMin, ""},
          {ws.LonDeg, ws.LonMin, ws.LonName},
          {ws.HoDeg, ws.HoMin, ws.HoSign}};
}

void PutSightEntries(Worksheet& ws, const SightEntries& entries) {
  ws.LatDeg = entries.Lat.Deg;
  ws.LatMin = entries.Lat.Min;
  ws.LatName = entries.Lat.Name;
  ws.DecDeg = entries.Dec.Deg;
  ws.DecMin = entries.Dec.Min;
  ws.DecName = entries.Dec.Name;
  // The worksheet has no name field for the GHA, so any text in Gha.Name is dropped.
  ws.GhaDeg = entries.Gha.Deg;
  ws.GhaMin = entries.Gha.Min;
  ws.LonDeg = entries.Lon.Deg;
  ws.LonMin = entries.Lon.Min;
  ws.LonName = entries.Lon.Name;
  ws.HoDeg = entries.Ho.Deg;
  ws.HoMin = entries.Ho.Min;
  ws.HoSign = entries.Ho.Name;
}

bool CorrectsZ(const Worksheet& ws) {
  // The match is exact: "off" or an empty text still corrects Z.
  return ws.ZCorrection != "OFF";
}

}  // namespace sextaro
