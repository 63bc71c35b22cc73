/*
 * Encoding swaps each code point that NeedsEncoding picks for two marks, high byte first, and
 * decoding joins such a pair again. Everything else is copied byte by byte, malformed UTF-8
 * included.
 */
#include "sightlog/TomlSafeText.h"

#include <cstddef>
#include <optional>

#include "console/Utf8.h"

namespace sextaro::sightlog {
namespace {

constexpr char32_t kHighBase = 0xE000;
constexpr char32_t kLowBase = 0xE100;

// The ranges must stay below U+10000: a larger code's high part would run past kHighBase's 256
// values into those of kLowBase.
bool NeedsEncoding(char32_t c) {
  return (c >= 0xA1 && c <= 0x499) || (c >= 0x2C6E && c <= 0x3067) ||
         (c >= 0xFB36 && c <= 0xFEFE) || (c >= kHighBase && c < kLowBase + 0x100);
}

}  // namespace

std::string EncodedForToml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<CodePoint> d = Utf8At(text.substr(at));
    if (d && NeedsEncoding(d->Code)) {
      // A degree sign, U+00B0, becomes U+E000 and U+E1B0.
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
    const std::optional<CodePoint> high = Utf8At(text.substr(at));
    if (high && high->Code >= kHighBase && high->Code < kLowBase) {
      const std::optional<CodePoint> low = Utf8At(text.substr(at + high->Length));
      // A high mark with no low mark after it is no pair and is copied as it stands.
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
