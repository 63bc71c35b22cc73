// Text as the sight log hands it to toml++, and back. The toml++ of Debian 12
// tests a character beyond ASCII for whitespace with a table that misses most
// code points from U+00A1 to U+0499, from U+2C6E to U+3067 and from U+FB36 to
// U+FEFE, and marks those cases unreachable: a degree sign where toml++ looks
// for a blank (hs = 35°, or inside a malformed value) is undefined behaviour.
// Each such code point is given to toml++ as two code points of the private
// use area that its table answers (U+E000 + the high byte, U+E100 + the low
// byte); the texts read back are decoded again. Code points U+E000 to U+E1FF
// of the user's own are encoded the same way, so that decoding is exact.
#pragma once

#include <string>
#include <string_view>

namespace sextaro::sightlog {

std::string EncodedForToml(std::string_view text);
std::string DecodedFromToml(std::string_view text);

}  // namespace sextaro::sightlog
