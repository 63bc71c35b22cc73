// How the screen's code page 437 characters are written to the terminal.
//
// In a UTF-8 locale each is its Unicode glyph. A locale of plain ASCII (C or
// POSIX, which is what a system without a chosen locale has) says nothing of
// the terminal, and its character type is switched to C.UTF-8 when that
// locale is installed. Otherwise a glyph that the locale's character set holds
// is shown as itself and the others as plain stand-ins that cannot be read as
// part of a value: the degree sign as "*", the delta glyph as "^", any other
// as "?".
#pragma once

namespace sextaro {

// Takes the locale of the environment and chooses the character set as above.
void ChooseCharacterSet();

// The character shown for a code page 437 byte under the locale now in force.
wchar_t ShownGlyph(unsigned char code);

}  // namespace sextaro
