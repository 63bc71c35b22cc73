/*
 * Walks the text from the front, one UTF-8 sequence at a time, and builds a copy in which control
 * characters and undecodable bytes become printable escapes; the rest is copied byte for byte.
 */
#include "console/EscapedText.h"

#include <cstdio>

#include "console/Utf8.h"

namespace sextaro {
namespace {

std::string Hex(const char* form, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, form, value);
  return text;
}

std::string EscapedControl(unsigned char c) {
  switch (c) {
    case '\a':
      return "\\a";
    case '\b':
      return "\\b";
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\v':
      return "\\v";
    case '\f':
      return "\\f";
    case '\r':
      return "\\r";
    case 0x1B:
      return "\\e";
    default:
      return Hex("\\x%02x", c);
  }
}

}  // namespace

std::string EscapedText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::optional<CodePoint> point = Utf8At(text);
    if (!point) {
      shown += Hex("\\x%02x", lead);
      // Only one byte is dropped, so decoding starts afresh at the very next one.
      text.remove_prefix(1);
      continue;
    }
    const std::size_t length = point->Length;
    if (length == 1 && (lead < 0x20 || lead == 0x7F)) {
      shown += EscapedControl(lead);
    } else if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
      // After lead byte C2 the second byte equals the code point: C2 85 is U+0085.
      shown += Hex("\\u%04x", static_cast<unsigned char>(text[1]));
    } else {
      shown.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return shown;
}

}  // namespace sextaro
