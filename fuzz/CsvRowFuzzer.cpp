// A `reduce --csv` file's header and row fed any text: the splitter keeps
// every character outside quotes and separators, and the row is refused
// (UsageError for the header, std::invalid_argument for a field,
// std::runtime_error when the reduction stops) or reduced to finite results
// within their ranges, which format.
//
// Input: the header line, a line feed, the row (up to the next line feed).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CsvLine.h"
#include "cli/CsvRow.h"
#include "cli/Run.h"
#include "cli/SightResult.h"
#include "fuzz/Reference.h"

namespace sextaro::fuzz {
namespace {

// Splitting drops only the separators, the quotes and the blanks around an
// unquoted field: whatever else was in the line is in a field, in order.
void CheckSplit(std::string_view line) {
  const std::vector<std::string> fields = cli::SplitCsvLine(line);
  std::string kept;
  for (const std::string& f : fields) kept += f;
  std::string wanted;
  for (char c : line) {
    if (c != ',' && c != '"' && c != ' ' && c != '\t' && c != '\r') wanted += c;
  }
  std::string keptBare;
  for (char c : kept) {
    if (c != ',' && c != '"' && c != ' ' && c != '\t' && c != '\r') keptBare += c;
  }
  if (keptBare != wanted) Fail("split lost text of " + Shown(line));
}

// The ranges of the result's angles; the upper bound of a whole turn is left
// out (360 is 0).
struct Range {
  const char* key;
  double low, high;
  bool highIncluded;
};
constexpr Range kRanges[] = {
    {"ap_lat_deg", -90, 90, true},    {"ap_lon_deg", -180, 180, true},
    {"lha_deg", 0, 360, false},       {"hc_deg", -90, 90, true},
    {"z_deg", 0, 180, true},          {"zn_deg", 0, 360, false},
    {"ep_lat_deg", -90, 90, true},    {"ep_lon_deg", -180, 180, true},
    {"verify_hc_deg", -90, 90, true}, {"verify_zn_deg", 0, 360, false},
};

void CheckResult(const cli::ReducedSight& reduced, const std::string& row) {
  const cli::Record record = cli::ResultRecord(reduced);
  for (const auto& [key, value] : record.items()) {
    if (value.is_number() && !std::isfinite(value.get<double>())) {
      Fail(key + " not finite from " + Shown(row));
    }
  }
  for (const Range& range : kRanges) {
    const double v = record[range.key].get<double>();
    if (!(v >= range.low && (range.highIncluded ? v <= range.high : v < range.high))) {
      Fail(std::string(range.key) + " " + Repr(v) + " from " + Shown(row));
    }
  }
  if (cli::ResultLines(reduced).empty()) Fail("no result lines from " + Shown(row));
}

}  // namespace
}  // namespace sextaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sextaro;
  using namespace sextaro::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = text.find('\n');
  if (newline == std::string_view::npos) return 0;
  // As the batch reads them: a line each.
  const std::string header(text.substr(0, newline));
  const std::string_view rest = text.substr(newline + 1);
  const std::string row(rest.substr(0, rest.find('\n')));
  CheckSplit(header);
  CheckSplit(row);
  try {
    CheckResult(cli::ReduceCsvRow(header, row, sextaro::Method::DTL), row);
  } catch (const cli::UsageError&) {
    // The header refused.
  } catch (const std::invalid_argument&) {
    // A field refused.
  } catch (const std::logic_error& e) {
    Fail(std::string("internal error ") + e.what() + " from " + Shown(row));
  } catch (const std::runtime_error&) {
    // The reduction stopped, as the interactive program stops.
  }
  return 0;
}
