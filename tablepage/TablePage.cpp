// Placeholder until the workflow is built: returns to the menu at once.
#include "tablepage/TablePage.h"

namespace sextaro {

void TablePage(Console&, Worksheet&) {}

}  // namespace sextaro
