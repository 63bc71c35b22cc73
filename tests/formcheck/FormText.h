// The tests' sight forms: the commented example form beside the worked
// examples (a Sun sight by method dt), the Moon form of this folder (method
// d), and the same texts with a slip put in.
#pragma once

#include <string>

namespace sextaro::formcheck::testing {

// The text of a file under the source tree ("examples/work-form.toml").
std::string SourceFile(const std::string& path);

inline std::string SunForm() {
  return SourceFile("examples/work-form.toml");
}
inline std::string MoonForm() {
  return SourceFile("tests/formcheck/moon-form.toml");
}

// The form with the line `key = ...` (of [work], or of the table it stands
// in) given `value` instead; with `dropLater`, every line after it is left out
// (worked on from the slip, a navigator's later lines would follow from it).
std::string WithLine(const std::string& form, const std::string& key, const std::string& value,
                     bool dropLater = false);

// The form without the line `key = ...`.
std::string WithoutLine(const std::string& form, const std::string& key);

// The line (from 1) where `key = ` stands in the form.
int LineOfKey(const std::string& form, const std::string& key);

}  // namespace sextaro::formcheck::testing
