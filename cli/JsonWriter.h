// The one way the companion writes JSON: two blanks of indentation per level
// for every command, and each number as the shortest text that reads back to
// it once rounded to kJsonDecimals decimals and kJsonSignificantDigits
// significant digits, so that float noise such as 12.03599999999998 or
// 8.5e-13 prints as 12.036 or 0.0. A NaN or an infinity is an internal error
// (std::logic_error): it is never written as null or as a plausible number.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace sextaro::cli {

// Ten decimals keep a degree to 6e-9 NM and an hour to a microsecond; twelve
// significant digits the same for the largest values written. Float noise
// sits in the 15th to 17th digit.
inline constexpr int kJsonDecimals = 10;
inline constexpr int kJsonSignificantDigits = 12;

// `value` rounded to kJsonDecimals and kJsonSignificantDigits, as the shortest text that reads
// back to the rounded double; "12.0" rather than "12", never "-0.0". Throws
// std::logic_error for a NaN or an infinity.
std::string NumberText(double value);

// `value` as JSON text whose nested lines are indented as if it stood
// `depth` levels deep (for a value streamed into an enclosing array); no
// newline after it.
void WriteJson(std::ostream& out, const nlohmann::ordered_json& value, int depth = 0);
void WriteJson(std::ostream& out, const nlohmann::json& value, int depth = 0);

// A whole JSON document: the value and a newline.
void WriteJsonDocument(std::ostream& out, const nlohmann::ordered_json& value);
void WriteJsonDocument(std::ostream& out, const nlohmann::json& value);

// The value on one line without blanks, and a newline: a line of JSON Lines.
void WriteJsonLine(std::ostream& out, const nlohmann::ordered_json& value);

}  // namespace sextaro::cli
