// NumberValue and NumberEntryValue on any text: the value is finite, blanks
// anywhere change nothing, an accepted entry is NumberValue's value and can be
// offered again, and a plain decimal of at most 18 significant digits reads as
// the double strtod makes of it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "fuzz/Reference.h"

namespace sextaro::fuzz {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Same value, same sign of zero.
bool Same(double a, double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

// PromptNumber multiplies an offered field by 100000 in extended precision.
bool Offerable(double x) {
  return std::isfinite(static_cast<double>(static_cast<long double>(x) * 100000.0L));
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (!IsBlank(c)) out += c;
  }
  return out;
}

// The text as strtod should read it when it is nothing but a decimal number:
// sign, digits with at most one point, an "E" or "D" exponent, at most 18
// significant digits (so that none is dropped). Nothing for any other text.
std::optional<std::string> PlainDecimal(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
  std::string mantissa;
  bool point = false;
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
    point = point || text[i] == '.';
    mantissa += text[i];
  }
  std::string significant;
  for (char c : mantissa) {
    if (IsDigit(c)) significant += c;
  }
  if (significant.empty()) return std::nullopt;
  const std::size_t first = significant.find_first_not_of('0');
  const std::size_t last = significant.find_last_not_of('0');
  if (first != std::string::npos && last - first + 1 > 18) return std::nullopt;
  out += mantissa;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    out += 'E';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
    for (; i < text.size() && IsDigit(text[i]); ++i) out += text[i];
  }
  if (i != text.size()) return std::nullopt;
  return out;
}

}  // namespace
}  // namespace sextaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sextaro;
  using namespace sextaro::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const double value = NumberValue(text);
  if (!std::isfinite(value)) Fail(Shown(text) + " reads as " + Repr(value));

  const std::string compact = WithoutBlanks(text);
  if (!Same(NumberValue(compact), value)) {
    Fail(Shown(text) + " reads as " + Repr(value) + " but without its blanks as " +
         Repr(NumberValue(compact)));
  }

  const std::optional<double> entry = NumberEntryValue(text);
  if (entry != NumberEntryValue(compact)) Fail(Shown(text) + " changes its entry without blanks");
  if (entry) {
    if (!Same(*entry, value)) Fail(Shown(text) + " enters as " + Repr(*entry));
    if (!Offerable(*entry)) Fail(Shown(text) + " is accepted but too large to offer again");
  }

  if (const auto plain = PlainDecimal(compact)) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    double want = std::strtod(plain->c_str(), nullptr);
    if (std::isinf(want)) want = std::copysign(kLargest, want);
    if (value != want) {
      Fail(Shown(text) + " reads as " + Repr(value) + ", strtod gives " + Repr(want));
    }
    if (entry.has_value() != (std::fabs(want) < kLargest && Offerable(want))) {
      Fail(Shown(text) + (entry ? " is accepted" : " is refused") + " at " + Repr(want));
    }
  }
  return 0;
}
