// One sight reduced by the core as menus 2, 3 and 4 reduce it, and the ways
// the companion shows the result: the screen's result lines, or a record.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/Records.h"
#include "cli/SightEntries.h"
#include "reduction/SightReduction.h"
#include "worksheet/SightEntries.h"

namespace sextaro::cli {

struct ReducedSight {
  SightEntries Entries;
  SightReduction Result;
  sextaro::Method Method = sextaro::Method::D;
};

// A sight the table method gives no right answer for: a declination beyond
// the table, or a line of position whose EP would lie beyond a pole (or be
// plotted from one, where the EP's longitude has no meaning).
class SightRefused : public std::invalid_argument {
 public:
  SightRefused(const std::string& entry, const std::string& problem);
  std::string Entry;  // "dec", or empty when no one entry is at fault
  std::string Problem;
};

// Throws SightRefused, or std::runtime_error when the core's arithmetic
// stops (as the interactive program stops with its message).
ReducedSight ReduceSightOf(const SightAngles& sight, sextaro::Method method, bool zCorrection);
// The same for the core's sight entries.
ReducedSight ReduceEntries(const SightEntries& entries, sextaro::Method method, bool zCorrection);

// The result screen as the interactive program prints it, from the AP lines to
// the direct check; the Zn lines within 0 to 359.9.
std::vector<std::string> ResultLines(const ReducedSight& reduced);

// The fields of ResultColumns(): degrees north and east positive, the
// intercept in nautical miles positive toward the body; longitudes within
// -180 to 180, the LHA and Zn within [0, 360), Z within [0, 180].
Record ResultRecord(const ReducedSight& reduced);
const std::vector<std::string>& ResultColumns();

}  // namespace sextaro::cli
