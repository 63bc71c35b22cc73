// The code page 437 character set of the screen cells.
#pragma once

#include <optional>

namespace sextaro {

// The Unicode character that shows a code page 437 byte (248 is U+00B0, 127
// is U+2302, 0 shows as a blank).
char32_t Cp437ToUnicode(unsigned char code);

// The code page 437 byte of a typed Unicode character, if it has one: U+0020
// to U+007E are themselves, the glyphs above are their codes (U+263A is 1,
// U+2302 is 127). Control characters have none; keys such as Enter are not
// characters.
std::optional<unsigned char> UnicodeToCp437(char32_t ch);

}  // namespace sextaro
