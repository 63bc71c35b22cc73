// The screen model's rows as texts for expectations.
#pragma once

#include <string>
#include <vector>

#include "console/Screen.h"

namespace sextaro::testing {

// The row's text with trailing blanks removed; code page 437 bytes as they
// stand (DegreeSign, DeltaSign).
std::string TrimmedRow(const Screen& screen, int row);

// Replaces the degree and delta bytes by "°" and "~" (for readable
// expectations: "LAT 31°00'").
std::string Readable(const std::string& cp437);

// TrimmedRow made Readable.
std::string ReadableRow(const Screen& screen, int row);

// Rows 1 to 25, trailing blanks removed, degree and delta signs as "°" and "~".
using ScreenRows = std::vector<std::string>;

ScreenRows ReadableRows(const Screen& screen);

}  // namespace sextaro::testing
