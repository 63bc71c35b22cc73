// The editing of one entry line in place on the screen: the echo starts at the
// cursor and wraps at column 80 like any output, scrolling the window when the
// line grows past its bottom row.
#pragma once

#include <cstddef>
#include <string>

#include "console/Screen.h"
#include "console/Terminal.h"

namespace sextaro {

class LineEditor {
 public:
  static constexpr std::size_t kMaxLength = 255;

  enum class Outcome {
    Taken,    // the key did its work (or had nothing to do)
    Refused,  // the caller beeps
    Ended,    // Enter: the line is complete
  };

  // An empty line at the screen's cursor, in overwrite mode.
  explicit LineEditor(Screen& screen);

  // One key of the line reader: a character, Backspace, Tab, Esc, Enter, or
  // an extended key (Left, Right, Ctrl-Left, Ctrl-Right, Home, End, Ctrl-End,
  // Ins, Del). Up, Down, other control characters and other keys are refused,
  // as is a character that would make the line longer than kMaxLength.
  Outcome Apply(const Key& key);
  // Puts the cursor in column 1 of the row after the line.
  void Finish();

  const std::string& Line() const { return line_; }
  std::size_t CursorIndex() const { return cursor_; }
  bool Inserting() const { return insert_; }

 private:
  struct Place {
    int Row;
    int Column;
  };

  Outcome ApplyExtended(unsigned char scan);
  Outcome ApplyChar(char c);
  // Puts c at the cursor (overwriting or inserting) and moves past it; false
  // when that would make the line too long.
  bool Put(char c);
  void MoveTo(std::size_t index);
  void Erase(std::size_t from, std::size_t count);

  // Where character index is shown; its row may be below the window when the
  // line ends in column 80 of the bottom row.
  Place CellOf(std::size_t index) const;
  // Where the cursor stands to write character index: after the one before,
  // possibly in the pending column 81.
  Place WriteFrom(std::size_t index) const;
  // Rewrites the line from index on, blanking what is left of a line that was
  // oldLength long, and follows any scroll of the window.
  void Redraw(std::size_t from, std::size_t oldLength);
  void PlaceCursor();

  Screen& screen_;
  int startRow_;
  int startColumn_;
  std::string line_;
  std::size_t cursor_ = 0;
  bool insert_ = false;
};

}  // namespace sextaro
