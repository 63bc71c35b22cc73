// One random run of each command, over the whole of its domain: latitudes to
// the poles, longitudes across the date line, declinations to +-90, altitudes
// 0 to 90, times 1900 to 2100, every month. Each asks for JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/property/Random.h"
#include "tests/property/SightLogs.h"

namespace sextaro::testing {

struct CliCase {
  std::vector<std::string> Arguments;
  std::string LogText;  // written to "sights.toml" for a fix
  std::optional<TruePosition> Truth;
};

CliCase TableCase(Random& random);
CliCase ReduceCase(Random& random);
CliCase IdentifyCase(Random& random);
CliCase AlmanacCase(Random& random);
CliCase PlanCase(Random& random);
// Two in five random logs, two in five true ones, one in five blundered.
CliCase FixCase(Random& random);

}  // namespace sextaro::testing
