/*
 * Maps code page 437 bytes to wide characters by querying the current locale on each call, so
 * ChooseCharacterSet must run before ShownGlyph.
 */
#include "terminal/Glyphs.h"

#include <langinfo.h>

#include <climits>
#include <clocale>
#include <cstring>
#include <cwchar>

#include "console/Cp437.h"
#include "console/Screen.h"

namespace sextaro {

namespace {

constexpr const char* kUtf8Locale = "C.UTF-8";

bool CodesetIs(const char* name) {
  return std::strcmp(nl_langinfo(CODESET), name) == 0;
}

// Whether the locale's character set writes the character in one cell.
bool Representable(wchar_t c) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  // A double-width glyph would push the rest of its row out of column.
  return std::wcrtomb(bytes, c, &state) != static_cast<std::size_t>(-1) && wcwidth(c) == 1;
}

}  // namespace

void ChooseCharacterSet() {
  std::setlocale(LC_ALL, "");
  if (CodesetIs("ANSI_X3.4-1968")) std::setlocale(LC_CTYPE, kUtf8Locale);
}

wchar_t ShownGlyph(unsigned char code) {
  const auto glyph = static_cast<wchar_t>(Cp437ToUnicode(code));
  // In Latin-1, byte 0x82 (é) passes Representable; 0xC4 (a box line) falls through to "?".
  if (glyph < 0x7F || CodesetIs("UTF-8") || Representable(glyph)) return glyph;
  if (code == static_cast<unsigned char>(kDegreeSign)) return L'*';
  if (code == static_cast<unsigned char>(kDeltaSign)) return L'^';
  return L'?';
}

}  // namespace sextaro
