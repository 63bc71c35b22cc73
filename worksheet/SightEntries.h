// A sight as the core reduces it: the fourteen entries as the sight entry
// takes them, and the method that reduces them.
#pragma once

#include <string>

namespace sextaro {

// The three methods differ in how the AP longitude and the table hour angle
// are chosen and in the corrections applied to the tabulated altitude.
enum class Method {
  D,    // AP longitude moved to a whole-degree LHA; d correction only
  DT,   // AP at the DR longitude; d and t corrections
  DTL,  // as DT; d, t and L corrections, plotted from the DR
};

// "d", "dt", "dtl": the method as the companion's options, data and forms
// name it.
inline std::string MethodWord(Method method) {
  switch (method) {
    case Method::D:
      return "d";
    case Method::DT:
      return "dt";
    case Method::DTL:
      return "dtl";
  }
  return "d";
}

// Degrees, minutes and the name or sign text as typed (capitals): the angle
// is negative when the name is "S" or "W", or the sign "-".
struct EntryAngle {
  double Deg = 0;
  double Min = 0;
  std::string Name{};  // none for the GHA
};

struct SightEntries {
  EntryAngle Lat;  // DR latitude, N or S
  EntryAngle Dec;  // declination, N or S
  EntryAngle Gha;  // no name; with a DR longitude of 0, the LHA
  EntryAngle Lon;  // DR longitude, W or E
  EntryAngle Ho;   // observed altitude, + or -
};

}  // namespace sextaro
