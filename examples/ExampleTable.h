// The twelve worked examples from HO-214, numbered as in the examples menu:
// for each a complete sight, all fourteen sight entries of the worksheet.
#pragma once

#include <array>

#include "worksheet/SightEntries.h"

namespace sextaro {

struct Example {
  const char* Title;       // "EXAMPLE 2-1"
  sextaro::Method Method;  // the sight reduction that reproduces it
  SightEntries Entries;
};

inline constexpr int kExampleCount = 12;

// Index 0 is example 1.
extern const std::array<Example, kExampleCount> kExampleTable;

}  // namespace sextaro
