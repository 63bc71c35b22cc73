// One line of a CSV file split into its fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sextaro::cli {

// Fields separated by commas, blanks around them dropped; a field in double
// quotes may hold commas, and "" in it is one quote.
std::vector<std::string> SplitCsvLine(std::string_view line);

}  // namespace sextaro::cli
