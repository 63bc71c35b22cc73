// The twelve worked examples from HO-214, numbered as in the examples menu:
// for each a complete sight, all fourteen sight entries of the worksheet.
#pragma once

#include <array>

namespace sextaro {

// The sight reduction that reproduces an example: by the d correction, also
// the t correction, also the L correction.
enum class ExampleMethod { D, DT, DTL };

// Degrees, minutes and the name or sign text, as the sight entry asks them.
struct EntryAngle {
  double Deg;
  double Min;
  const char* Name = "";
};

struct Example {
  const char* Title;  // "EXAMPLE 2-1"
  ExampleMethod Method;
  EntryAngle Lat;  // LatDeg, LatMin, LatName
  EntryAngle Dec;  // DecDeg, DecMin, DecName
  EntryAngle Gha;  // GhaDeg, GhaMin (no name)
  EntryAngle Lon;  // LonDeg, LonMin, LonName
  EntryAngle Ho;   // HoDeg, HoMin, HoSign
};

inline constexpr int kExampleCount = 12;

// Index 0 is example 1.
extern const std::array<Example, kExampleCount> ExampleTable;

}  // namespace sextaro
