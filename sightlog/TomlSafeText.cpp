#include "sightlog/TomlSafeText.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace sextaro::sightlog {
namespace {

constexpr char32_t kHighBase = 0xE000;
constexpr char32_t kLowBase = 0xE100;

bool NeedsEncoding(char32_t c) {
  return (c >= 0xA1 && c <= 0x499) || (c >= 0x2C6E && c <= 0x3067) ||
         (c >= 0xFB36 && c <= 0xFEFE) || (c >= kHighBase && c < kLowBase + 0x100);
}

// The code point of the well-formed UTF-8 sequence at `at`, and its length;
// none for a byte that starts no such sequence (toml++ refuses those itself).
struct Decoded {
  char32_t Code;
  std::size_t Length;
};

std::optional<Decoded> CodePointAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte(i) & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return std::nullopt;
  return Decoded{code, length};
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string EncodedForToml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<Decoded> d =
        static_cast<unsigned char>(text[at]) < 0x80 ? std::nullopt : CodePointAt(text, at);
    if (d && NeedsEncoding(d->Code)) {
      AppendUtf8(out, kHighBase + (d->Code >> 8));
      AppendUtf8(out, kLowBase + (d->Code & 0xFF));
      at += d->Length;
    } else {
      out += text[at];
      ++at;
    }
  }
  return out;
}

std::string DecodedFromToml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<Decoded> high =
        static_cast<unsigned char>(text[at]) < 0x80 ? std::nullopt : CodePointAt(text, at);
    if (high && high->Code >= kHighBase && high->Code < kLowBase &&
        at + high->Length < text.size()) {
      const std::optional<Decoded> low = CodePointAt(text, at + high->Length);
      if (low && low->Code >= kLowBase && low->Code < kLowBase + 0x100) {
        AppendUtf8(out, (high->Code - kHighBase) << 8 | (low->Code - kLowBase));
        at += high->Length + low->Length;
        continue;
      }
    }
    out += text[at];
    ++at;
  }
  return out;
}

}  // namespace sextaro::sightlog
