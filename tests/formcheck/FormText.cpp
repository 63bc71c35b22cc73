#include "tests/formcheck/FormText.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sextaro::formcheck::testing {

namespace {

bool IsLineOf(const std::string& line, const std::string& key) {
  return line.rfind(key + " =", 0) == 0;
}

}  // namespace

std::string SourceFile(const std::string& path) {
  std::ifstream in(std::string(SEXTARO_SOURCE_DIR) + "/" + path);
  if (!in) throw std::runtime_error("no file " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string WithLine(const std::string& form, const std::string& key, const std::string& value,
                     bool dropLater) {
  std::istringstream in(form);
  std::string out, line;
  bool found = false;
  while (std::getline(in, line)) {
    if (found && dropLater) break;
    if (!found && IsLineOf(line, key)) {
      line = key + " = " + value;
      found = true;
    }
    out += line + "\n";
  }
  if (!found) throw std::runtime_error("the form has no line " + key);
  return out;
}

std::string WithoutLine(const std::string& form, const std::string& key) {
  std::istringstream in(form);
  std::string out, line;
  while (std::getline(in, line))
    if (!IsLineOf(line, key)) out += line + "\n";
  return out;
}

int LineOfKey(const std::string& form, const std::string& key) {
  std::istringstream in(form);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number)
    if (IsLineOf(line, key)) return number;
  throw std::runtime_error("the form has no line " + key);
}

}  // namespace sextaro::formcheck::testing
