// The values the workflows take from typed entries: an angle from its degrees
// and minutes entries, and a one-letter name with its lower-case letter
// rewritten as the capital.
#pragma once

#include <string>
#include <string_view>

namespace sextaro {

// AngleMagnitude
//   Given:    degrees, minutes  the two entries of one angle
//   Returned: |minutes / 60 + degrees| in extended precision, stored as double
//   Notes:    The degrees entry carries no sign of its own; minutes of 60 or
//             more simply add to the degrees. No range checking is done.
double AngleMagnitude(double degrees, double minutes);

// CapitaliseName
//   Given:    name      the text as typed
//             expected  the lower-case letters that are rewritten ("ns")
//   Returned: name      its capital when the whole text is one of them
//   Notes:    Any other text, "nn" or "N" or "x", stays as typed.
void CapitaliseName(std::string& name, std::string_view expected);

}  // namespace sextaro
