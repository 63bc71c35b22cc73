// Prompted entry: every value the user gives is one typed line in answer to a
// prompt that offers the current value. All waiting goes through here, and so
// does the look for Ctrl-Break.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/Screen.h"
#include "console/Terminal.h"

namespace sextaro {

class Console {
 public:
  Console(Screen& screenModel, Terminal& terminal);

  Screen& ScreenModel;

  // Offers the field (rounded to five decimals and stored back) as
  // " [ value ] ? " and reads a new value; Enter alone keeps it.
  void PromptNumber(double& field);
  // Offers the text as " [ text ] ? "; Enter alone keeps it.
  void PromptText(std::string& field);
  // "PRESS ENTER TO CONTINUE ? " and one entry line, which is thrown away.
  void WaitForEnter();
  // "PRESS 'Y' TO CONTINUE", then keys until one is "Y" or "y"; every other
  // key, Enter too, is dropped without echo.
  void WaitForYes();
  // At least 0.20000000298023224 s; typed keys stay in the buffer.
  void RowPause();
  void FlushKeys();
  // One waiting key, or the empty text when none is waiting.
  Key ReadKeyNoWait();
  // Blocks until a key is typed and takes it.
  Key WaitForKey();
  // Prints the prompt and "? ", reads one edited line and returns its one
  // item; a line that is not one item is answered by "Redo from start".
  // Ctrl-C while the line is typed stops like Ctrl-Break (BreakStop).
  std::string ReadEntry(std::string_view prompt);
  // Seconds since the console was made, on a clock that never restarts.
  double ClockSeconds();
  // Throws BreakStop when a break request is waiting.
  void CheckBreak();

  Terminal& TerminalDevice() { return terminal_; }

 private:
  // Prints the prompt and "? " and reads one line; its item, or nothing when
  // the line is not one item.
  std::optional<std::string> ReadItem(std::string_view prompt);
  // An empty row, then "Redo from start" and the line end.
  void RedoFromStart();
  // The edited line as typed, the cursor then in column 1 of the next row.
  std::string ReadLine();

  Terminal& terminal_;
  double clockStart_;
};

// The numeric value of a typed text: blanks ignored anywhere, &H and &O
// prefixes, "D" or "E" exponents, 18 significant digits, type marks. A text
// that does not start with a number is 0.
double NumberValue(std::string_view text);

// As NumberValue, but nothing for an entry beyond what a number entry may hold:
// a magnitude at or beyond the largest double, a "%" or "&" on a number that
// is not written whole or does not fit 16 or 32 bits, a hexadecimal or octal
// number of more than 32 bits, or a value too large to be offered again (about
// 1.8E303, where the field times 100000 leaves the double range). For these
// NumberValue gives the largest double with its sign, the value without its
// mark, or the low 32 bits.
std::optional<double> NumberEntryValue(std::string_view text);

// Takes an entry line apart into its one item; nothing when it holds more
// (an unquoted comma, text after a closing quote).
std::optional<std::string> OneItemOf(std::string_view line);

}  // namespace sextaro
