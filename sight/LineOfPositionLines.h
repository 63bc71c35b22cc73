// The result lines of the line of position: the estimated position, its miss
// against the body, and the direct solution at the plotting position. Each
// prints one line and ends it.
#pragma once

#include "navmath/Triangle.h"
#include "reduction/SightReduction.h"

namespace sextaro {

class Screen;

// A blank line, then " LOP EP: Lat = ...".
void PrintEstimatedPosition(Screen& out, const EstimatedPosition& ep);
// " LOP to body error = ... NM"; the miles are formed after the label.
void PrintBodyError(Screen& out, double bodyError);
// " Verify: Hc = ...,  Z = ...,  Zn = ...".
void PrintVerify(Screen& out, const DirectSolution& direct);

}  // namespace sextaro
