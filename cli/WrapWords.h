// Text broken between words into lines of at most so many columns, for the
// help and the text output that must fit 80 columns. A column is a UTF-8
// character; a word longer than the width stands alone on its line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sextaro::cli {

// The columns `text` takes: its UTF-8 characters.
std::size_t Columns(const std::string& text);

std::vector<std::string> WrapWords(const std::string& text, std::size_t width);

}  // namespace sextaro::cli
