/*
 * Words a toml++ source position and a number for use in error messages.
 */
#include "sightlog/TomlTable.h"

#include <cmath>
#include <cstdio>

namespace sextaro::sightlog {

std::string TomlPlace(const std::string& fileName, const toml::source_region& source) {
  return fileName + ":" + std::to_string(source.begin.line) + ":" +
         std::to_string(source.begin.column);
}

std::string NumberText(double v) {
  if (!std::isfinite(v)) return v != v ? "nan" : v > 0 ? "inf" : "-inf";
  if (std::fabs(v) >= 1e9) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }
  // std::to_string gives six decimals, so the trailing zeros go first, then a bare point:
  // 250.000000, 250., 250.
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace sextaro::sightlog
