// Main-menu entries 2, 3 and 4: a sight reduced to a line of position by the
// intercept method, with the d correction, also the t correction, and also the
// L correction (reduction/SightReduction.h). PrintSightResults gives another
// program the same result screen without a terminal or a worksheet.
#pragma once

#include "reduction/SightReduction.h"
#include "worksheet/SightEntries.h"

namespace sextaro {

class Console;
class Screen;
struct Worksheet;

// The result screen of a reduction: every line from the first after the
// cleared window to the direct check, as the workflow prints them.
void PrintSightResults(Screen& out, const SightReduction& sr, const SightEntries& entries,
                       Method method);

void ReduceSightD(Console& con, Worksheet& ws);
void ReduceSightDT(Console& con, Worksheet& ws);
void ReduceSightDTL(Console& con, Worksheet& ws);

}  // namespace sextaro
