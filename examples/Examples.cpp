// Placeholder until the workflow is built: returns to the menu at once.
#include "examples/Examples.h"

namespace sextaro {

void ExamplesMenu(Console&, Worksheet&) {}
void LoadExample(Worksheet&, int) {}

}  // namespace sextaro
