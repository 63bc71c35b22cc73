// The sight form as a TOML file: read and checked whole before any line is
// worked. A problem is one FormError that names the key and where it stands
// in the file ("form.toml:23:12: dec: a declination needs its name, N or S").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "formcheck/WorkForm.h"

namespace sextaro::formcheck {

// Far more than any form holds; a bound on what is parsed.
inline constexpr std::size_t kLargestFormBytes = std::size_t{1} << 20;

// ReadWorkForm
//   Given:    text      the file's contents
//             fileName  its name as the user gave it, for the messages
//   Notes:    The keys are those of the man page: `method`, the tables
//             [sight], [dr] and [work], the lines of FormLines.h in [work].
//             Unknown keys, a line the form's body or method does not have,
//             angles that are not degrees and minutes in quotes, a latitude
//             or declination without its name, minutes of 60 or more and a
//             method that does not exist are refused.
WorkForm ReadWorkForm(std::string_view text, const std::string& fileName);

}  // namespace sextaro::formcheck
