// Text from a user (a file, an argument) made safe to print in a message to
// a terminal: nothing in it can move the cursor, set a title or change the
// colours, and every byte stays visible.
#pragma once

#include <string>
#include <string_view>

namespace sextaro {

// `text` with its control characters and its bytes that are not UTF-8 shown
// as escapes: \a \b \t \n \v \f \r and \e (ESC) by name, the other C0 bytes
// and DEL as \xHH, the C1 controls (U+0080 to U+009F) as \u0080 to \u009f, and
// each byte of a malformed, overlong or surrogate sequence as \xHH. Printable
// UTF-8 (and the backslash) passes unchanged.
std::string EscapedText(std::string_view text);

}  // namespace sextaro
