/*
 * Combines an angle's degrees and minutes entries into one unsigned value, and capitalises a
 * one-letter name only where the caller's list holds that letter.
 */
#include "navmath/TypedEntry.h"

#include <cctype>
#include <cmath>

#include "arithmetic/Precision.h"

namespace sextaro {

double AngleMagnitude(double degrees, double minutes) {
  return Store(std::fabs(Extended{minutes} / 60.0 + degrees));
}

void CapitaliseName(std::string& name, std::string_view expected) {
  if (name.size() == 1 && expected.find(name[0]) != std::string_view::npos) {
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  }
}

}  // namespace sextaro
