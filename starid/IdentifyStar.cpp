// Placeholder until the workflow is built: returns to the menu at once.
#include "starid/IdentifyStar.h"

namespace sextaro {

void IdentifyStar(Console&, Worksheet&) {}

}  // namespace sextaro
