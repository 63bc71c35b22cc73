// Placeholder until the workflow is built: returns to the menu at once.
#include "sight/SightReduction.h"

namespace sextaro {

void ReduceSightD(Console&, Worksheet&) {}
void ReduceSightDT(Console&, Worksheet&) {}
void ReduceSightDTL(Console&, Worksheet&) {}

}  // namespace sextaro
