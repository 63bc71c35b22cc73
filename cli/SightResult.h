// One sight reduced by the core as menus 2, 3 and 4 reduce it, and the ways
// the companion shows the result: the screen's result lines, or a record.
#pragma once

#include <string>
#include <vector>

#include "cli/Records.h"
#include "cli/SightEntries.h"
#include "examples/ExampleTable.h"
#include "sight/SightReduction.h"
#include "worksheet/Worksheet.h"

namespace sextaro::cli {

struct ReducedSight {
  Worksheet Entries;
  SightReduction Result;
  sextaro::Method Method = sextaro::Method::D;
};

// Throws std::runtime_error when the core's arithmetic stops (as the
// interactive program stops with its message).
ReducedSight ReduceSightOf(const SightAngles& sight, sextaro::Method method, bool z_correction);
// The same for the sight entries of a worksheet as they stand.
ReducedSight ReduceEntries(const Worksheet& entries, sextaro::Method method);

// The result screen as the interactive program prints it, from the AP lines to
// the direct check.
std::vector<std::string> ResultLines(const ReducedSight& reduced);

// The fields of ResultColumns(): degrees north and east positive, the
// intercept in nautical miles positive toward the body.
Record ResultRecord(const ReducedSight& reduced);
const std::vector<std::string>& ResultColumns();

// The reduction that reproduces a worked example.
sextaro::Method MethodOfExample(ExampleMethod method);

// "d", "dt", "dtl".
std::string MethodName(sextaro::Method method);

}  // namespace sextaro::cli
