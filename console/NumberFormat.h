// Number texts of the screen: the free format and the numeric field formats.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sextaro {

// Free format: "-" or a blank, the value rounded to 16 significant digits
// (halves up) positionally or with a "D" exponent, then a blank.
// 30 gives " 30 ", -0.25 gives "-.25 ", 1/60 gives " 1.666666666666667D-02 ".
std::string FreeNumber(double x);

// A format such as "###.#" taken apart: the first run of "#" (with at most one
// "." followed by a "#") is the field, every other character a literal
// printed as it stands.
struct FieldFormat {
  std::string_view Before;  // the literals before the field
  std::string_view After;   // and after it
  int Positions = 0;        // the "#" before the point
  int Decimals = 0;         // the "#" after it
  bool Point = false;
};

// False for a format without a "#".
constexpr bool ParseFieldFormat(std::string_view format, FieldFormat& field) {
  const std::size_t start = format.find('#');
  if (start == std::string_view::npos) return false;
  field = {};
  std::size_t end = start;
  while (end < format.size()) {
    if (format[end] == '#') {
      ++(field.Point ? field.Decimals : field.Positions);
    } else if (format[end] == '.' && !field.Point && end + 1 < format.size() &&
               format[end + 1] == '#') {
      field.Point = true;
    } else {
      break;
    }
    ++end;
  }
  field.Before = format.substr(0, start);
  field.After = format.substr(end);
  return true;
}

// A format written in the program, taken apart once when it is compiled.
consteval FieldFormat FixedFieldFormat(std::string_view format) {
  FieldFormat field;
  if (!ParseFieldFormat(format, field)) throw "a format needs a field of \"#\"";
  return field;
}

// The most characters WriteField writes for a format.
constexpr std::size_t MaxFieldLength(const FieldFormat& field) {
  // "%", a sign, the digits and point of the positional form, or of the
  // exponent form with "D" and a sign and up to three exponent digits.
  return field.Before.size() + field.After.size() +
         static_cast<std::size_t>(field.Positions + field.Decimals) + 12;
}

// The text the format makes of x, written at out (room for MaxFieldLength);
// returns its length. A number too wide for its field gets a "%". A value that
// is not a number or infinite stops the program.
std::size_t WriteField(char* out, const FieldFormat& field, double x);

// The number the field shows for x, as a value: 123.45 in "###.#" is 123.5
// (the field rounds the 16-digit form, halves up). None for a number the
// field shows in exponent form or beyond 64-bit integers (about 10^19 units
// of its last decimal).
std::optional<double> FieldValue(const FieldFormat& field, double x);

// The same as a string; a format without a field stops the program.
std::string FieldText(std::string_view format, double x);
std::string FieldText(const FieldFormat& field, double x);

}  // namespace sextaro
