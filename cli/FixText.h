// The pieces of the fix command's text that its several parts share: a
// position, a distance, a residual and the residuals' line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "fix/DeadReckoning.h"

namespace sextaro::cli {

// "41°10.0'N 070°15.0'W"; at a pole, where every meridian meets, the
// longitude is said to be undefined.
std::string PositionText(const fix::Position& p);

std::string NmText(double nm);    // "3.2 NM"
std::string SignedNm(double nm);  // "+3.2"

// "  residuals    +1.6 +1.8 +0.7 NM", wrapped under its first value.
void WriteResiduals(std::ostream& out, const std::vector<double>& residualsNm);

}  // namespace sextaro::cli
