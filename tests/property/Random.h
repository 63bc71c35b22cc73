// The random choices of the property test, from one seed: the same seed gives
// the same cases on every machine (no distribution of the standard library,
// whose results it leaves to the implementation).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace sextaro::testing {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // 0 to n - 1.
  std::uint64_t Below(std::uint64_t n) { return engine_() % n; }
  bool OneIn(std::uint64_t n) { return Below(n) == 0; }
  // lo to hi, both included.
  long Between(long lo, long hi) {
    return lo + static_cast<long>(Below(static_cast<std::uint64_t>(hi - lo) + 1));
  }
  // From lo up to hi.
  double Uniform(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  }
  template <typename T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace sextaro::testing
