// How deeply the keys of a TOML text nest, found before toml++ reads it: the
// parser and the tables it builds recurse once for each part of a dotted key
// (a.b.c = 1, [a.b.c]), without a limit of their own, so that a long enough
// key overflows the stack.
#pragma once

#include <cstddef>
#include <string_view>

namespace sextaro::sightlog {

// The line (from 1) of the first key of more than `most` parts, 0 when there
// is none. Strings and comments are skipped as TOML defines them; a value's
// dots (2.5, 17:05:12.5) count as the parts of no more than a two-part key.
std::size_t LineOfKeyDeeperThan(std::string_view text, std::size_t most);

}  // namespace sextaro::sightlog
