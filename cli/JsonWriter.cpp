/*
 * Writes a JSON value by one recursive walk that carries the depth along: zero or more indents the
 * nested lines, a negative depth keeps the whole value on one line. Floating-point numbers pass
 * through NumberText and strings through the library's escaping; the other plain values are dumped
 * by the library. Text goes to the stream as the walk proceeds, so a NaN found deep in a value
 * throws after the part before it has been written.
 */
#include "cli/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace sextaro::cli {
namespace {

constexpr int kIndentBlanks = 2;

// A negative depth writes the value on one line, without blanks.
void Indent(std::ostream& out, int depth) {
  if (depth < 0) return;
  out << '\n' << std::string(static_cast<std::size_t>(depth * kIndentBlanks), ' ');
}

// A negative depth is kept as it is: -1 + 1 would be 0 and would turn the line breaks on again
// inside a one-line value.
int Deeper(int depth) {
  return depth < 0 ? depth : depth + 1;
}

// A string as JSON escapes it; bytes that are not UTF-8 become U+FFFD rather
// than stopping the output half written.
template <class Json>
void WriteString(std::ostream& out, const std::string& text) {
  out << Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Json>
void Write(std::ostream& out, const Json& value, int depth) {
  switch (value.type()) {
    case Json::value_t::object: {
      // Closed at once, as the code below would put a line break between the braces.
      if (value.empty()) {
        out << "{}";
        return;
      }
      out << '{';
      bool first = true;
      for (const auto& [key, item] : value.items()) {
        if (!first) out << ',';
        first = false;
        Indent(out, Deeper(depth));
        WriteString<Json>(out, key);
        out << (depth < 0 ? ":" : ": ");
        Write(out, item, Deeper(depth));
      }
      Indent(out, depth);
      out << '}';
      return;
    }
    case Json::value_t::array: {
      if (value.empty()) {
        out << "[]";
        return;
      }
      out << '[';
      bool first = true;
      for (const Json& item : value) {
        if (!first) out << ',';
        first = false;
        Indent(out, Deeper(depth));
        Write(out, item, Deeper(depth));
      }
      Indent(out, depth);
      out << ']';
      return;
    }
    case Json::value_t::string:
      WriteString<Json>(out, value.template get_ref<const std::string&>());
      return;
    case Json::value_t::number_float:
      out << NumberText(value.template get<double>());
      return;
    default:  // null, true, false, whole numbers: exact as they are
      out << value.dump();
      return;
  }
}

}  // namespace

std::string NumberText(double value) {
  if (!std::isfinite(value)) throw std::logic_error("a non-finite number reached the output");
  // Room for the largest double in fixed form: 309 digits, a sign, the point and ten decimals.
  char text[400];
  // Decimals are rounded first, significant digits second: 12.03599999999998 becomes 12.0360000000
  // and then 12.036, and 8.5e-13 becomes 0. The buffer can be reused because strtod has read it
  // before snprintf writes.
  std::snprintf(text, sizeof text, "%.*f", kJsonDecimals, value);
  std::snprintf(text, sizeof text, "%.*g", kJsonSignificantDigits, std::strtod(text, nullptr));
  double rounded = std::strtod(text, nullptr);
  if (rounded == 0) rounded = 0;  // no "-0.0"
  // Without a precision, to_chars gives the shortest text that reads back to the same double.
  auto [end, ec] = std::to_chars(text, text + sizeof text, rounded);
  if (ec != std::errc()) throw std::logic_error("a number could not be written");
  std::string shortest(text, end);
  // A float keeps its point, as a reader expects of a measured value.
  if (shortest.find_first_of(".e") == std::string::npos) shortest += ".0";
  return shortest;
}

void WriteJson(std::ostream& out, const nlohmann::ordered_json& value, int depth) {
  Write(out, value, depth);
}

void WriteJson(std::ostream& out, const nlohmann::json& value, int depth) {
  Write(out, value, depth);
}

void WriteJsonDocument(std::ostream& out, const nlohmann::ordered_json& value) {
  Write(out, value, 0);
  out << '\n';
}

void WriteJsonDocument(std::ostream& out, const nlohmann::json& value) {
  Write(out, value, 0);
  out << '\n';
}

void WriteJsonLine(std::ostream& out, const nlohmann::ordered_json& value) {
  Write(out, value, -1);
  out << '\n';
}

}  // namespace sextaro::cli
