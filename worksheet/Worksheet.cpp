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

}  // namespace sextaro
