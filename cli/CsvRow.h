// One row of a `reduce --csv` file, reduced as the file's header names its
// fields: the reading that the batch does for each line, on its own.
#pragma once

#include <string>

#include "cli/SightResult.h"

namespace sextaro::cli {

// Throws UsageError for a header or a row that cannot be read or reduced, as
// the batch reports it. `method` stands in for a missing or empty method
// field.
ReducedSight ReduceCsvRow(const std::string& header, const std::string& row,
                          sextaro::Method method);

}  // namespace sextaro::cli
