/*
 * Splits text at whitespace and fills each line with as many words as fit, so runs of blanks
 * become one space.
 */
#include "cli/WrapWords.h"

#include <sstream>

namespace sextaro::cli {

std::size_t Columns(const std::string& text) {
  std::size_t columns = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;  // not a continuation byte
  }
  return columns;
}

std::vector<std::string> WrapWords(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string line;
  for (std::string word; words >> word;) {
    // The 1 is the joining space: at width 10, "hello" and "world" need 11 columns and are parted.
    if (!line.empty() && Columns(line) + 1 + Columns(word) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  // Text without words still yields one empty line.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace sextaro::cli
