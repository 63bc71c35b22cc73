// FieldText through every format the program prints with and through a fuzzed
// one: the text must be the literals around the field the format rules make of
// the value, its rounding worked out from glibc's exact expansion of the
// double. A format without a "#" and a value that is not finite must stop.
//
// Input: a format, a line feed, then a number for strtod; without a line feed
// the whole input is the number and only the program's formats are used.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "arithmetic/Stops.h"
#include "console/NumberFormat.h"
#include "fuzz/Reference.h"

namespace sextaro::fuzz {
namespace {

constexpr std::string_view kProgramFormats[] = {
    " ###", "   ###", "###",      "##",   "#",    "## ",   "0#",     " ##",
    " 0#",  "###.#",  "   ###.#", "##.#", "0#.#", "##.##", "####.#",
};

struct Format {
  bool hasField = false;
  std::string_view before;  // literals before the field
  std::string_view after;   // literals after it
  int positions = 0;        // B
  int decimals = 0;         // F
  bool point = false;
};

// The field is the first run of "#", with at most one "." that a "#" follows.
Format Parse(std::string_view format) {
  Format f;
  const std::size_t start = format.find('#');
  if (start == format.npos) return f;
  f.hasField = true;
  std::size_t end = start;
  for (; end < format.size(); ++end) {
    if (format[end] == '#') {
      ++(f.point ? f.decimals : f.positions);
    } else if (format[end] == '.' && !f.point && format.substr(end + 1, 1) == "#") {
      f.point = true;
    } else {
      break;
    }
  }
  f.before = format.substr(0, start);
  f.after = format.substr(end);
  return f;
}

std::string ExponentText(int exponent) {
  const std::string digits = std::to_string(std::abs(exponent));
  return (exponent < 0 ? "-" : "+") + std::string(digits.size() < 2 ? 1 : 0, '0') + digits;
}

// More than four positions too wide: a sign position, B - 1 digits before the
// point (one when there would be no digit at all), the decimals, the exponent.
std::string ExponentForm(const Format& f, const Decimal& d, bool negative) {
  int before = f.positions - 1;
  if (before + f.decimals == 0) before = 1;
  const int count = before + f.decimals;
  int lead = static_cast<int>(d.digits.size()) - 1 + d.exponent;
  std::string mantissa = UnitsOf(d, count - 1 - lead);
  if (static_cast<int>(mantissa.size()) > count) {  // the rounding carried
    mantissa.pop_back();
    ++lead;
  }
  std::string text = negative ? "%-" : "% ";
  text += mantissa.substr(0, before);
  if (f.point) text += "." + mantissa.substr(before);
  return text + "D" + ExponentText(lead - (before - 1));
}

std::string ExpectedField(const Format& f, const Decimal& d, bool negative) {
  std::string units = UnitsOf(d, f.decimals);
  if (units == "0") units.clear();
  if (static_cast<int>(units.size()) < f.decimals) units.insert(0, f.decimals - units.size(), '0');
  const int whole = static_cast<int>(units.size()) - f.decimals;  // I
  const std::string fraction = f.point ? "." + units.substr(whole) : "";
  const std::string sign = negative ? "-" : "";

  const int excess = whole + (negative ? 1 : 0) - f.positions;
  if (excess > 4) return ExponentForm(f, d, negative);
  if (excess > 0) return "%" + sign + units.substr(0, whole) + fraction;
  const int pad = -excess;
  if (whole == 0 && pad >= 1) return std::string(pad - 1, ' ') + sign + "0" + fraction;
  return std::string(pad, ' ') + sign + units.substr(0, whole) + fraction;
}

bool Stops(std::string_view format, double x) {
  try {
    sextaro::FieldText(format, x);
  } catch (const FatalError&) {
    return true;
  }
  return false;
}

void Check(std::string_view format, double x, const Decimal& d) {
  const Format f = Parse(format);
  const std::string shown = Shown(format) + " with " + Repr(x);
  if (!f.hasField || !std::isfinite(x)) {
    if (!Stops(format, x)) Fail(shown + " does not stop");
    return;
  }
  const std::string want =
      std::string(f.before) + ExpectedField(f, d, x < 0) + std::string(f.after);
  const std::string got = sextaro::FieldText(format, x);
  if (got != want) Fail(shown + " gives " + Shown(got) + ", want " + Shown(want));
}

}  // namespace
}  // namespace sextaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sextaro::fuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\n');
  const std::string number(split == input.npos ? input : input.substr(split + 1));
  const double x = std::strtod(number.c_str(), nullptr);
  const Decimal d = std::isfinite(x) ? SixteenDigitsOf(x) : Decimal{};

  for (std::string_view format : kProgramFormats) Check(format, x, d);
  if (split != input.npos) Check(input.substr(0, split), x, d);
  return 0;
}
