// A format taken apart once, the field written into a buffer, and the value a
// field shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "arithmetic/Stops.h"
#include "console/NumberFormat.h"

namespace sextaro {
namespace {

TEST(FieldFormat, AFixedFormatWritesWhatItsTextWrites) {
  static constexpr FieldFormat kAz = FixedFieldFormat("   ###.#");
  EXPECT_EQ(kAz.Before, "   ");
  EXPECT_EQ(kAz.After, "");
  EXPECT_EQ(kAz.Positions, 3);
  EXPECT_EQ(kAz.Decimals, 1);
  static constexpr FieldFormat kDegrees = FixedFieldFormat("x## y");
  EXPECT_EQ(kDegrees.Before, "x");
  EXPECT_EQ(kDegrees.After, " y");
  char text[64];
  for (double x : {0.0, 5.0, 12.34, 179.95, -0.04, 12345678.9}) {
    EXPECT_EQ(std::string(text, WriteField(text, kAz, x)), FieldText("   ###.#", x)) << x;
  }
}

// The tenths a "###.#" field shows for |x|, worked out from glibc's 16-digit
// form D x 10^(e - 15): halves up on its digits.
std::uint64_t ShownTenths(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15e", std::fabs(x));
  std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
  for (int i = 2; i < 17; ++i) digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
  const int k = 14 - std::atoi(text + 18);  // tenths are D / 10^k
  std::uint64_t power = 1;
  for (int i = 0; i < k && i < 18; ++i) power *= 10;
  if (k > 17) return 0;
  if (k <= 0) return digits * (k == 0 ? 1 : 10);
  return (digits + 5 * (power / 10)) / power;
}

// Values a hair either side of a half of the last decimal take the digit
// road, the rest the short one: both round as the 16-digit form does.
TEST(FieldFormat, RoundsValuesNearAndFarFromAHalfAlike) {
  for (int tenths = 0; tenths < 4000; ++tenths) {
    for (double offset : {0.0, 0.05, 0.0500000001, 0.0499999999, 0.02, 0.07}) {
      const double x = tenths / 10.0 + offset;
      for (double value : {x, std::nextafter(x, 1e9), std::nextafter(x, 0.0), -x}) {
        const std::uint64_t want = ShownTenths(value);
        char number[32];
        std::snprintf(number, sizeof number, "%s%llu.%llu", value < 0 ? "-" : "",
                      static_cast<unsigned long long>(want / 10),
                      static_cast<unsigned long long>(want % 10));
        std::string text = number;
        text = text.size() > 5 ? "%" + text : std::string(5 - text.size(), ' ') + text;
        ASSERT_EQ(FieldText("###.#", value), text) << value;
        ASSERT_EQ(FieldValue(FixedFieldFormat("###.#"), value),
                  (value < 0 ? -1.0 : 1.0) * static_cast<double>(want) / 10)
            << value;
      }
    }
  }
}

TEST(FieldFormat, ValueIsTheNumberTheFieldShows) {
  const struct {
    FieldFormat format;
    double x;
    std::optional<double> shown;
  } cases[] = {
      {FixedFieldFormat("###.#"), 0.15, 0.2},  // 0.1499999999999999944..., 16 digits .15
      {FixedFieldFormat("###.#"), 123.45, 123.5},
      {FixedFieldFormat("##.##"), -1.255, -1.26},
      {FixedFieldFormat("##"), 99.5, 100},               // shown "%100"
      {FixedFieldFormat("##"), 12345678, std::nullopt},  // exponent form
  };
  for (const auto& c : cases) EXPECT_EQ(FieldValue(c.format, c.x), c.shown) << c.x;
}

// Overflow for an infinite value, whatever the format; the written field
// stops as the text does.
TEST(FieldFormat, AValueThatIsNotFiniteStopsBeforeTheFormatIsRead) {
  const double inf = std::numeric_limits<double>::infinity();
  const auto stop = [](auto print) -> std::string {
    try {
      print();
    } catch (const FatalError& e) {
      return e.Message;
    }
    return "no stop";
  };
  EXPECT_EQ(stop([&] { FieldText("abc", inf); }), kOverflow);
  char text[64];
  EXPECT_EQ(stop([&] { WriteField(text, FixedFieldFormat("###.#"), -inf); }), kOverflow);
  EXPECT_EQ(stop([&] { WriteField(text, FixedFieldFormat("###.#"), std::nan("")); }),
            kIllegalFunctionCall);
}

}  // namespace
}  // namespace sextaro
