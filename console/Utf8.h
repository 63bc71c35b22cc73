// UTF-8 read and written a code point at a time, for the texts that pass
// between the user, the screen's code page and the libraries.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sextaro {

struct CodePoint {
  char32_t Code = 0;
  std::size_t Length = 0;  // bytes, 1 to 4
};

// The well-formed sequence at the start of `text` (RFC 3629, table 3-7 of the
// Unicode standard): none for an empty text, a byte that starts no sequence,
// an overlong form, a surrogate or a value beyond U+10FFFF.
std::optional<CodePoint> Utf8At(std::string_view text);

// Appends `c` (at most U+10FFFF) in UTF-8.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace sextaro
