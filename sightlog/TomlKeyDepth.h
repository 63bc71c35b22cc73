// What must be found in a TOML text before toml++ reads it. How deeply the
// keys nest: the parser and the tables it builds recurse once for each part
// of a dotted key (a.b.c = 1, [a.b.c]), without a limit of their own, so that
// a long enough key overflows the stack. And characters beyond ASCII outside
// strings and comments (below).
#pragma once

#include <cstddef>
#include <string_view>

namespace sextaro::sightlog {

// The line (from 1) of the first key of more than `most` parts, 0 when there
// is none. Strings and comments are skipped as TOML defines them; a value's
// dots (2.5, 17:05:12.5) count as the parts of no more than a two-part key.
std::size_t LineOfKeyDeeperThan(std::string_view text, std::size_t most);

// The line (from 1) of the first character beyond ASCII outside a string or
// a comment, 0 when there is none; a quote that opens no value, element or
// key (a."b", 2."b") is taken as no string. TOML allows such characters only there,
// and the toml++ of Debian 12 meets some of them elsewhere (a degree sign
// after a number: hs = 35°) with undefined behaviour instead of an error.
std::size_t LineOfNonAsciiOutsideStrings(std::string_view text);

}  // namespace sextaro::sightlog
