/*
 * Applies keys to a line and cursor index held in memory and repaints the screen to match. Put and
 * Erase change the text and then call Redraw, while MoveTo only moves the cursor. Screen cells are
 * computed from an index and the start cell, which the constructor takes from the screen cursor,
 * so the prompt must be printed before that. Redraw lowers startRow_ when the window scrolls,
 * which keeps later computations true.
 */
#include "console/LineEditor.h"

#include <algorithm>

namespace sextaro {

namespace {

constexpr std::size_t kTabStop = 8;

bool IsWordChar(char c) {
  return c != ' ';
}

}  // namespace

LineEditor::LineEditor(Screen& screen)
    : screen_(screen), startRow_(screen.CursorRow()), startColumn_(screen.CursorColumn()) {}

LineEditor::Outcome LineEditor::Apply(const Key& key) {
  if (keys::IsExtended(key)) return ApplyExtended(static_cast<unsigned char>(key[1]));
  if (key.size() == 1) return ApplyChar(key[0]);
  return Outcome::Refused;
}

LineEditor::Outcome LineEditor::ApplyExtended(unsigned char scan) {
  const std::size_t length = line_.size();
  switch (scan) {
    case keys::kScanLeft:
      insert_ = false;
      if (cursor_ > 0) MoveTo(cursor_ - 1);
      return Outcome::Taken;
    case keys::kScanRight:
      insert_ = false;
      if (cursor_ < length) {
        MoveTo(cursor_ + 1);
        return Outcome::Taken;
      }
      return Put(' ') ? Outcome::Taken : Outcome::Refused;
    case keys::kScanCtrlLeft: {
      // A word is a run of characters other than blanks.
      insert_ = false;
      // From the end of "ab cd" this stops at 3, and from 3 at 0.
      std::size_t i = cursor_;
      while (i > 0 && !IsWordChar(line_[i - 1])) --i;
      while (i > 0 && IsWordChar(line_[i - 1])) --i;
      MoveTo(i);
      return Outcome::Taken;
    }
    case keys::kScanCtrlRight: {
      insert_ = false;
      std::size_t i = cursor_;
      while (i < length && IsWordChar(line_[i])) ++i;
      while (i < length && !IsWordChar(line_[i])) ++i;
      MoveTo(i);
      return Outcome::Taken;
    }
    case keys::kScanHome:
      insert_ = false;
      MoveTo(0);
      return Outcome::Taken;
    case keys::kScanEnd:
      insert_ = false;
      MoveTo(length);
      return Outcome::Taken;
    case keys::kScanCtrlEnd:
      insert_ = false;
      Erase(cursor_, length - cursor_);
      return Outcome::Taken;
    case keys::kScanIns:
      insert_ = !insert_;
      return Outcome::Taken;
    case keys::kScanDel:
      if (cursor_ < length) Erase(cursor_, 1);
      return Outcome::Taken;
    default:
      return Outcome::Refused;
  }
}

LineEditor::Outcome LineEditor::ApplyChar(char c) {
  switch (c) {
    case keys::kEnter:
      return Outcome::Ended;
    case keys::kBackspace:
      if (cursor_ > 0) {
        // The index goes back first: Erase leaves cursor_ alone, but its redraw places the screen
        // cursor by it.
        --cursor_;
        Erase(cursor_, 1);
      } else if (!line_.empty()) {
        // With nothing to the left, the first character goes instead, as with Del.
        Erase(0, 1);
      }
      return Outcome::Taken;
    case keys::kTab: {
      // Stops count from the start of the line, not from the screen column: index 3 goes to 8, and
      // 8 to 16. Blanks put before the line is full stay, even though the key is then refused.
      const std::size_t stop = (cursor_ / kTabStop + 1) * kTabStop;
      while (cursor_ < stop) {
        if (!Put(' ')) return Outcome::Refused;
      }
      return Outcome::Taken;
    }
    case keys::kEsc:
      insert_ = false;
      cursor_ = 0;
      Erase(0, line_.size());
      return Outcome::Taken;
    default:
      break;
  }
  // Where char is signed, codes from 128 up would be negative and fail the test below 32.
  const auto code = static_cast<unsigned char>(c);
  if (code < 32 || code == 127) return Outcome::Refused;
  return Put(c) ? Outcome::Taken : Outcome::Refused;
}

bool LineEditor::Put(char c) {
  const std::size_t oldLength = line_.size();
  // At the end both modes append. Only growth is checked, so a full line can still be overtyped.
  if (insert_ || cursor_ == oldLength) {
    if (oldLength >= kMaxLength) return false;
    line_.insert(cursor_, 1, c);
  } else {
    line_[cursor_] = c;
  }
  ++cursor_;
  Redraw(cursor_ - 1, oldLength);
  return true;
}

void LineEditor::MoveTo(std::size_t index) {
  cursor_ = index;
  PlaceCursor();
}

void LineEditor::Erase(std::size_t from, std::size_t count) {
  const std::size_t oldLength = line_.size();
  line_.erase(from, count);
  Redraw(from, oldLength);
}

void LineEditor::Finish() {
  cursor_ = line_.size();
  Place place = WriteFrom(cursor_);
  if (place.Row < screen_.WindowTop()) place = {screen_.WindowTop(), 1};
  screen_.MoveCursor(place.Row, place.Column);
  screen_.EndLine();
}

LineEditor::Place LineEditor::CellOf(std::size_t index) const {
  // With startColumn_ 71, index 9 gives offset 79, column 80; index 10 gives offset 80, column 1
  // of the next row.
  const auto offset = static_cast<int>(index) + startColumn_ - 1;
  return {startRow_ + offset / kScreenColumns, offset % kScreenColumns + 1};
}

LineEditor::Place LineEditor::WriteFrom(std::size_t index) const {
  if (index == 0) return {startRow_, startColumn_};
  const Place before = CellOf(index - 1);
  return {before.Row, before.Column + 1};
}

void LineEditor::Redraw(std::size_t from, std::size_t oldLength) {
  const std::size_t end = std::max(line_.size(), oldLength);
  // A line longer than the window may have lost its first rows to scrolling;
  // those are not drawn again.
  const int top = screen_.WindowTop();
  while (from < end && CellOf(from).Row < top) ++from;
  if (from < end) {
    Place place = WriteFrom(from);
    // When the character before is in column 80 of a row scrolled away, its pending column cannot
    // be used, so writing starts at the character's own cell.
    if (place.Row < top) place = CellOf(from);
    screen_.MoveCursor(place.Row, place.Column);
    for (std::size_t i = from; i < end; ++i) {
      // A wrap on the bottom row scrolls the window, or blanks a window of one
      // row: either way the line moves up a row.
      if (screen_.CursorColumn() > kScreenColumns &&
          screen_.CursorRow() == screen_.WindowBottom()) {
        --startRow_;
      }
      screen_.WriteChar(i < line_.size() ? line_[i] : ' ');
    }
  }
  PlaceCursor();
}

void LineEditor::PlaceCursor() {
  // At the end of the line the cursor stands after its last character: in the
  // pending column 81 when that one is in column 80, as after printed output.
  Place place = cursor_ == line_.size() ? WriteFrom(cursor_) : CellOf(cursor_);
  // Home on a line whose first row has scrolled off gives a row above the window; the cursor then
  // waits in the window's top left cell.
  if (place.Row < screen_.WindowTop()) place = {screen_.WindowTop(), 1};
  screen_.MoveCursor(place.Row, place.Column);
}

}  // namespace sextaro
