// FreeNumber of the number strtod reads from the input: the text must hold the
// value rounded to 16 significant digits, halves up (worked out from glibc's
// exact expansion of the double), in exponent form exactly when the positional
// form is out of reach, and NumberValue must read it back as the double
// nearest to that rounding. A value that is not finite must stop.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "arithmetic/Stops.h"
#include "console/Console.h"
#include "console/NumberFormat.h"
#include "fuzz/Reference.h"

namespace sextaro::fuzz {
namespace {

struct Reading {
  bool wellFormed = false;
  bool exponentForm = false;
  Decimal decimal;
};

// Takes "[-| ]digits[.digits][D(+|-)dd[d]] " apart into its decimal; well
// formed only without a needless digit: no "0" before the point (but for zero
// itself), none at the end of the decimals, one digit before the point of an
// exponent form, and an exponent of two digits, or three from 100 on.
Reading Read(std::string_view text) {
  Reading r;
  if (text.size() < 3 || text.back() != ' ') return r;
  std::string_view body = text.substr(1, text.size() - 2);
  int exponent = 0;
  if (const std::size_t mark = body.find('D'); mark != body.npos) {
    r.exponentForm = true;
    const std::string_view written = body.substr(mark + 1);
    if (written.size() < 2 || (written[0] != '+' && written[0] != '-')) return r;
    std::from_chars(written.data() + 1, written.data() + written.size(), exponent);
    std::string canonical = std::to_string(exponent);
    if (canonical.size() < 2) canonical.insert(0, "0");
    if (written.substr(1) != canonical) return r;
    if (written[0] == '-') exponent = -exponent;
    body = body.substr(0, mark);
    if (body.size() > 1 && body[1] != '.') return r;
  }
  const std::size_t point = body.find('.');
  if (body.empty() || (body[0] == '0' && body != "0") ||
      (point != body.npos && (body.back() == '0' || point + 1 == body.size()))) {
    return r;
  }
  std::string digits;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (i == point) continue;
    if (body[i] < '0' || body[i] > '9') return r;
    digits += body[i];
    if (point != body.npos && i > point) --exponent;
  }
  if (digits.empty()) return r;
  r.wellFormed = true;
  r.decimal = Trimmed(digits, exponent);
  return r;
}

bool Stops(double x) {
  try {
    sextaro::FreeNumber(x);
  } catch (const FatalError&) {
    return true;
  }
  return false;
}

}  // namespace
}  // namespace sextaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sextaro::fuzz;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const double x = std::strtod(input.c_str(), nullptr);
  if (!std::isfinite(x)) {
    if (!Stops(x)) Fail(Repr(x) + " does not stop");
    return 0;
  }

  const std::string text = sextaro::FreeNumber(x);
  const Decimal want = SixteenDigitsOf(x);
  const Reading got = Read(text);
  const std::string shown = Repr(x) + " gives " + Shown(text);
  if (!got.wellFormed || text[0] != (x < 0 ? '-' : ' ')) Fail(shown + ": not a free number");
  if (got.decimal.digits != want.digits || got.decimal.exponent != want.exponent) {
    Fail(shown + ", want " + want.digits + "E" + std::to_string(want.exponent));
  }
  const int n = static_cast<int>(want.digits.size());
  const int e = want.exponent;
  const bool positional = e >= -16 && e <= 16 && e + n <= 16;
  if (got.exponentForm == positional) Fail(shown + ": the wrong form");

  // Beyond the double range NumberValue gives the largest double.
  double back = ValueOf(want);
  if (std::isinf(back)) back = std::numeric_limits<double>::max();
  if (x < 0) back = -back;
  const double read = sextaro::NumberValue(text);
  if (read != back) Fail(shown + ", read back as " + Repr(read) + ", want " + Repr(back));
  return 0;
}
