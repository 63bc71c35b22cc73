// Number texts of the screen: the free format and the numeric field formats.
#pragma once

#include <string>
#include <string_view>

namespace sextaro {

// Free format: "-" or a blank, the value rounded to 16 significant digits
// (halves up) positionally or with a "D" exponent, then a blank.
// 30 gives " 30 ", -0.25 gives "-.25 ", 1/60 gives " 1.666666666666667D-02 ".
std::string FreeNumber(double x);

// The text a format such as "###.#" makes of x. The format holds one run of
// "#" (with at most one "." followed by a "#"); every other character is a
// literal printed as it stands. A number too wide for its field gets a "%".
std::string FieldText(std::string_view format, double x);

}  // namespace sextaro
