// OneItemOf on any line: an unquoted item is the line up to its end without
// the outer blanks and exists only without a comma; a quoted item is the text
// between the quotes and exists only when nothing but blanks follows them; and
// any text without quotes comes back unchanged from inside a pair of them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "fuzz/Reference.h"

namespace sextaro::fuzz {
namespace {

constexpr std::string_view kBlanks = " \t\n";

bool AllBlank(std::string_view text) {
  return text.find_first_not_of(kBlanks) == std::string_view::npos;
}

// What OneItemOf must give, or a description of what it got wrong.
std::optional<std::string> Mismatch(std::string_view line, const std::optional<std::string>& item) {
  const std::size_t start = std::min(line.find_first_not_of(kBlanks), line.size());
  const std::string_view rest = line.substr(start);
  if (!rest.empty() && rest.front() == '"') {
    const std::size_t close = rest.find('"', 1);
    const std::string_view inside = rest.substr(1, close == rest.npos ? rest.npos : close - 1);
    const bool accepted = close == rest.npos || AllBlank(rest.substr(close + 1));
    if (item.has_value() != accepted) return accepted ? "refused" : "accepted";
    if (item && *item != inside) return "quoted item " + Shown(*item);
    return std::nullopt;
  }
  const bool accepted = rest.find(',') == rest.npos;
  if (item.has_value() != accepted) return accepted ? "refused" : "accepted";
  if (!item) return std::nullopt;
  const bool prefix = rest.substr(0, item->size()) == *item;
  const bool trimmed = item->empty() || kBlanks.find(item->back()) == kBlanks.npos;
  if (!prefix || !trimmed || !AllBlank(rest.substr(item->size()))) {
    return "unquoted item " + Shown(*item);
  }
  return std::nullopt;
}

}  // namespace
}  // namespace sextaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sextaro;
  using namespace sextaro::fuzz;
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  if (const auto wrong = Mismatch(line, OneItemOf(line))) Fail(Shown(line) + ": " + *wrong);

  std::string text;
  for (char c : line) {
    if (c != '"') text += c;
  }
  const std::string quoted = " \t\"" + text + "\"\n ";
  if (OneItemOf(quoted) != text) Fail(Shown(quoted) + " does not give " + Shown(text));
  return 0;
}
