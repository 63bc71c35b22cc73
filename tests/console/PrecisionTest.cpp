#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arithmetic/Precision.h"

namespace sextaro {
namespace {

// Floor must give std::floor's very value, the sign of a zero included.
TEST(Floor, IsTheSameValueAsStdFloor) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  const Extended cases[] = {
      0.0L, -0.0L, 0.3L, -0.3L, 0.5L, -0.5L, 1.5L, 2.5L, -2.5L, 42, -42, 4250.5L, -4249.5L,
      // Just either side of whole numbers.
      std::nextafter(1.0L, 0.0L), std::nextafter(-1.0L, -2.0L), std::nextafter(100.0L, 200.0L),
      // Around 2^62, where the shortcut hands over to std::floor, and beyond.
      0x1p62L - 0.5L, -0x1p62L + 0.5L, 0x1p62L, -0x1p62L, 0x1p63L + 2, 1e30L, inf, -inf};
  for (const Extended x : cases) {
    SCOPED_TRACE(testing::Message() << "x = " << static_cast<double>(x));
    const Extended expected = std::floor(x);
    const Extended got = Floor(x);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(std::signbit(got), std::signbit(expected));
  }
  EXPECT_TRUE(std::isnan(Floor(std::numeric_limits<Extended>::quiet_NaN())));
}

}  // namespace
}  // namespace sextaro
