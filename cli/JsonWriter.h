// The one way the companion writes JSON: two blanks of indentation per level
// for every command, and each number as the shortest text that reads back to
// it once rounded to kJsonSignificantDigits, so that float noise such as
// 12.03599999999998 prints as 12.036. A NaN or an infinity is an
// internal error (std::logic_error): it is never written as null or as a
// plausible number.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace sextaro::cli {

// Twelve significant digits keep an angle of 360 degrees to about 2e-8 NM
// and a number of hours to a microsecond; float noise sits in the 15th to
// 17th digit.
inline constexpr int kJsonSignificantDigits = 12;

// `value` rounded to kJsonSignificantDigits, as the shortest text that reads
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

}  // namespace sextaro::cli
