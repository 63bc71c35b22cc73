// What must hold of every screen the program presents, whatever was typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/Screen.h"

namespace sextaro::testing {

// A word of the row that is the text of a number that is not finite (INF,
// nan, -nan, 1.#INF, ...), or nothing. Words are runs of ASCII letters, so
// INFO or NORTH do not count.
std::optional<std::string> NonFiniteWordIn(std::string_view row);

// A cursor off the screen or a text window outside rows 1 to 25, told in
// words.
std::optional<std::string> PlaceFault(const Screen& screen);

// A place fault, or else a row showing a non-finite number.
std::optional<std::string> ScreenFault(const Screen& screen);

}  // namespace sextaro::testing
