// The plan's choice of bodies in words, for the text and the JSON alike: the
// names, then the figures they were chosen by.
#pragma once

#include <string>
#include <vector>

#include "plan/Selection.h"

namespace sextaro::plan {

struct ChoiceReason {
  // "Kochab, Venus, Jupiter", or why there is no choice: "no three bodies
  // between 15° and 70°".
  std::string Summary;
  // "Zn 12°, 144°, 252°, gaps within 13° of 120°" (a pair: "Zn 144° and
  // 236°, 92° apart"), then "Hc 27° to 55°, mag -4.6 to 2.1"; none when there
  // is no choice.
  std::vector<std::string> Figures;
};

ChoiceReason ReasonOf(const Choice& choice);

// The reason on one line: the summary, then ": " and the figures joined by
// "; ".
std::string ReasonText(const Choice& choice);

// "-1.5", "0.0" (never "-0.0").
std::string MagnitudeText(double mag);

}  // namespace sextaro::plan
