// The names nearest a mistyped word, for a "did you mean" hint.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sextaro::cli {

// The names of `names` closest to `word` by edit distance (insertions,
// deletions, substitutions and swaps of two neighbouring letters, capitals
// counted as small letters), in their order in `names`: none when even the
// closest is more than about a third of the word away (one edit in a word of
// up to five letters, two up to eight, three beyond).
std::vector<std::string> NearestNames(std::string_view word, const std::vector<std::string>& names);

// " (did you mean "a"?)", " (did you mean "a" or "b"?)", or "" without names.
std::string DidYouMean(const std::vector<std::string>& names);

}  // namespace sextaro::cli
