/*
 * Drives the text screen model through its public calls and reads the outcome back from rows,
 * cells, cursor, window bounds and two counters. Each test builds fresh screens, so no state
 * passes from one to the next; tests about scrolling or clearing first put a marker on every row.
 * Column 81 runs through many cases as the pending wrap: column 80 has been written, but the
 * cursor has not yet gone to the next row. Refused calls are checked twice, for the stop itself
 * and, for windows and non-finite numbers, for leaving the screen's state as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "arithmetic/Stops.h"
#include "console/Screen.h"

namespace sextaro {
namespace {

std::string Blanks(int count) {
  return std::string(count, ' ');
}

// The row's text with trailing blanks removed.
std::string Trimmed(const Screen& screen, int row) {
  std::string text = screen.RowText(row);
  // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased and the result is empty.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Writes a marker on every row, so that scrolling and clearing show.
void FillRows(Screen& screen) {
  for (int row = 1; row <= kScreenRows; ++row) {
    // The markers are short and placed with MoveCursor, so filling never wraps or scrolls. The
    // cursor ends behind "row 25", which is why callers place it again before they test.
    screen.MoveCursor(row, 1);
    for (char c : "row " + std::to_string(row)) screen.WriteChar(c);
  }
}

void ExpectCursor(const Screen& screen, int row, int column) {
  EXPECT_EQ(screen.CursorRow(), row);
  EXPECT_EQ(screen.CursorColumn(), column);
}

TEST(ScreenModel, StartsBlankWithTheWholeScreenAsWindow) {
  const Screen screen;
  for (int row = 1; row <= kScreenRows; ++row) EXPECT_EQ(screen.RowText(row), Blanks(80));
  ExpectCursor(screen, 1, 1);
  EXPECT_EQ(screen.WindowTop(), 1);
  EXPECT_EQ(screen.WindowBottom(), 25);
}

TEST(ScreenModel, WritingInColumn80LeavesAPendingWrap) {
  Screen screen;
  screen.PrintText(std::string(80, 'x'));
  ExpectCursor(screen, 1, 81);  // not yet on the next row
  screen.WriteChar('y');
  EXPECT_EQ(screen.Cell(2, 1), 'y');
  ExpectCursor(screen, 2, 2);

  // A line of exactly 80 characters and its line end leave no empty row.
  Screen lines;
  // The line end uses up the pending wrap: from column 81 of row 1 it goes to row 2 column 1,
  // where "b" must land.
  lines.PrintLine(std::string(80, 'a'));
  lines.PrintLine("b");
  EXPECT_EQ(Trimmed(lines, 1), std::string(80, 'a'));
  EXPECT_EQ(Trimmed(lines, 2), "b");
  ExpectCursor(lines, 3, 1);
}

TEST(ScreenModel, PrintTextStartsANewRowWhenTheTextWouldPassColumn80) {
  struct Case {
    int column;  // where the cursor stands
    int length;
    int firstRow, firstColumn;  // where the text's first character lands
    int endRow, endColumn;      // the cursor afterwards
  };
  // For example, 10 characters from column 75 would reach column 84, so they start on row 2 and
  // leave the cursor in column 11. From column 71 they end in column 80 and stay. The 85
  // characters fill row 1 and put 5 on row 2, so the cursor stands in column 6.
  const Case cases[] = {
      {75, 10, 2, 1, 2, 11}, {71, 10, 1, 71, 1, 81},  // ends exactly in column 80
      {2, 80, 2, 1, 2, 81},  {1, 85, 1, 1, 2, 6},     // too long for any row: wraps from column 1
      {81, 1, 2, 1, 2, 2},                            // pending wrap
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column << ", length " << c.length);
    Screen screen;
    screen.MoveCursor(1, c.column);
    // The leading "@" marks where the text starts; the rest is filler up to the wanted length.
    screen.PrintText("@" + std::string(c.length - 1, 'x'));
    ExpectCursor(screen, c.endRow, c.endColumn);
    EXPECT_EQ(screen.Cell(c.firstRow, c.firstColumn), '@');
    if (c.firstColumn > 1) {
      EXPECT_EQ(screen.Cell(c.firstRow, c.firstColumn - 1), ' ');
    }
  }

  // The empty text moves nothing, even on a pending wrap.
  Screen screen;
  // Column 81 is a legal place for MoveCursor, which lets a test set up the pending wrap without
  // writing 80 characters.
  screen.MoveCursor(1, 81);
  screen.PrintText("");
  ExpectCursor(screen, 1, 81);
}

TEST(ScreenModel, PrintLineWithTheEmptyTextOnlyEndsTheLine) {
  Screen screen;
  screen.PrintText("ab");
  screen.PrintLine();
  screen.PrintLine();
  screen.PrintLine("c");
  EXPECT_EQ(Trimmed(screen, 1), "ab");
  EXPECT_EQ(Trimmed(screen, 2), "");
  EXPECT_EQ(Trimmed(screen, 3), "c");
  ExpectCursor(screen, 4, 1);
}

TEST(ScreenModel, NumbersFollowTheFitRuleButFieldsDoNot) {
  Screen number;
  number.MoveCursor(1, 78);
  number.PrintNumber(33.5);  // " 33.5 " is too long for columns 78 to 80
  EXPECT_EQ(Trimmed(number, 1), "");
  EXPECT_EQ(Trimmed(number, 2), " 33.5");
  // The six characters of " 33.5 " include the trailing blank, so the cursor is in column 7
  // although the trimmed row shows only five.
  ExpectCursor(number, 2, 7);

  Screen field;
  field.MoveCursor(1, 78);
  field.PrintField("###.#", 12.3);
  // The field text is " 12.3": three characters fit in columns 78 to 80 and the other two run on
  // to row 2.
  EXPECT_EQ(field.RowText(1).substr(77), " 12");
  EXPECT_EQ(Trimmed(field, 2), ".3");
  ExpectCursor(field, 2, 3);

  field.PrintFieldLine("0#", 7);
  EXPECT_EQ(Trimmed(field, 2), ".307");
  ExpectCursor(field, 3, 1);
}

TEST(ScreenModel, TabToMovesRightByBlanksOrEndsTheLineFirst) {
  struct Case {
    int column;  // where the cursor stands, on row 5
    int target;
    int endRow, endColumn;
  };
  // Targets above 80 are reduced by whole rows of 80, so 170 becomes 10, and targets below 1 count
  // as column 1. The line end comes first only when the cursor is already past the reduced target.
  const Case cases[] = {
      {37, 37, 5, 37},  // nothing written
      {40, 37, 6, 37},  // a line end, then 36 blanks
      {5, 0, 6, 1},     // column 0 is column 1
      {5, 81, 6, 1},    // so is column 81
      {1, 81, 5, 1},   {1, -7, 5, 1},   {1, 80, 5, 80},
      {1, 170, 5, 10}, {81, 80, 6, 80},  // from the pending wrap, column 80 is behind
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from column " << c.column << " to " << c.target);
    Screen screen;
    FillRows(screen);
    screen.MoveCursor(5, c.column);
    const auto generation = screen.Generation();
    screen.TabTo(c.target);
    ExpectCursor(screen, c.endRow, c.endColumn);
    // A cursor already at its target must leave the generation alone, as nothing was drawn or
    // moved.
    if (c.endRow == 5 && c.endColumn == c.column) {
      EXPECT_EQ(screen.Generation(), generation);
    }
    // The move writes blanks over what stood there.
    if (c.endRow == 6 && c.endColumn > 1) {
      EXPECT_EQ(screen.RowText(6).substr(0, c.endColumn - 1), Blanks(c.endColumn - 1));
    }
  }

  Screen screen;
  FillRows(screen);
  screen.MoveCursor(3, 2);
  // Columns 2 to 4 held "ow " and become blanks, while the "3" in column 5 stays because the
  // target column itself is not written.
  screen.TabTo(5);
  EXPECT_EQ(Trimmed(screen, 3), "r   3");
}

TEST(ScreenModel, LineEndsScrollOnlyTheWindow) {
  Screen screen;
  FillRows(screen);
  screen.SetWindow(4, 25);
  EXPECT_EQ(Trimmed(screen, 4), "row 4");  // choosing the window clears nothing
  ExpectCursor(screen, 4, 1);

  // A line end scrolls only from the window's bottom row, so the cursor is put there first.
  screen.MoveCursor(25, 10);
  const auto scrolls = screen.ScrollCount();
  screen.EndLine();
  ExpectCursor(screen, 25, 1);
  EXPECT_EQ(screen.ScrollCount(), scrolls + 1);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(Trimmed(screen, row), "row " + std::to_string(row));
  // Each window row takes the text of the row below it, and the bottom row comes in blank.
  for (int row = 4; row <= 24; ++row) {
    EXPECT_EQ(Trimmed(screen, row), "row " + std::to_string(row + 1));
  }
  EXPECT_EQ(Trimmed(screen, 25), "");

  // A text that wraps on the bottom row scrolls as well.
  screen.PrintText(std::string(85, 'z'));
  // The first 80 characters fill row 25 without scrolling; only the 81st resolves the wrap and
  // scrolls, which adds one to the earlier line end's scroll.
  EXPECT_EQ(screen.ScrollCount(), scrolls + 2);
  EXPECT_EQ(Trimmed(screen, 24), std::string(80, 'z'));
  EXPECT_EQ(Trimmed(screen, 25), "zzzzz");

  screen.ClearWindow();
  ExpectCursor(screen, 4, 1);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(Trimmed(screen, row), "row " + std::to_string(row));
  for (int row = 4; row <= 25; ++row) EXPECT_EQ(Trimmed(screen, row), "");
}

TEST(ScreenModel, LineEndsAboveTheBottomRowMoveDownWithoutScrolling) {
  Screen screen;
  for (int line = 1; line <= 30; ++line) screen.PrintLine("line " + std::to_string(line));
  // The line ends of lines 25 to 30 each scrolled once.
  EXPECT_EQ(screen.ScrollCount(), 6u);
  EXPECT_EQ(Trimmed(screen, 1), "line 7");
  EXPECT_EQ(Trimmed(screen, 24), "line 30");
  EXPECT_EQ(Trimmed(screen, 25), "");
  ExpectCursor(screen, 25, 1);
}

TEST(ScreenModel, AOneRowWindowIsBlankedInsteadOfScrolled) {
  Screen screen;
  FillRows(screen);
  screen.SetWindow(3, 3);
  screen.PrintText("new");
  screen.EndLine();
  ExpectCursor(screen, 3, 1);
  EXPECT_EQ(Trimmed(screen, 3), "");
  EXPECT_EQ(Trimmed(screen, 2), "row 2");
  EXPECT_EQ(Trimmed(screen, 4), "row 4");
  // Blanking the single row is not counted as a scroll.
  EXPECT_EQ(screen.ScrollCount(), 0u);
}

TEST(ScreenModel, ClearingTheWholeScreen) {
  Screen screen;
  FillRows(screen);
  screen.SetWindow(1, 4);
  // ClearWindow clears only the current window, so without this call rows 5 to 25 would keep their
  // markers.
  screen.SetWholeScreen();
  EXPECT_EQ(screen.WindowTop(), 1);
  EXPECT_EQ(screen.WindowBottom(), 25);
  screen.ClearWindow();
  for (int row = 1; row <= kScreenRows; ++row) EXPECT_EQ(screen.RowText(row), Blanks(80));
  ExpectCursor(screen, 1, 1);
}

TEST(ScreenModel, WindowOutsideRows1To25Stops) {
  // Each pair breaks at least one part of the rule 1 <= top <= bottom <= 25.
  const std::pair<int, int> windows[] = {{0, 5}, {5, 4}, {1, 26}, {26, 26}, {0, 0}, {-1, 25}};
  for (const auto& [top, bottom] : windows) {
    SCOPED_TRACE(testing::Message() << "rows " << top << " to " << bottom);
    Screen screen;
    // A valid window is set first so that the checks after the stop can tell a window left alone
    // from one partly changed or reset.
    screen.SetWindow(2, 3);
    try {
      screen.SetWindow(top, bottom);
      ADD_FAILURE() << "no stop";
    } catch (const FatalError& e) {
      EXPECT_EQ(e.Message, kIllegalFunctionCall);
    }
    EXPECT_EQ(screen.WindowTop(), 2);
    EXPECT_EQ(screen.WindowBottom(), 3);
  }
}

TEST(ScreenModel, CursorOffTheScreenStops) {
  // Column 82 is the first one refused on the right, because 81 is still valid as the pending
  // wrap.
  const std::pair<int, int> places[] = {{0, 1}, {26, 1}, {1, 0}, {1, 82}};
  for (const auto& [row, column] : places) {
    SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
    Screen screen;
    EXPECT_THROW(screen.MoveCursor(row, column), FatalError);
  }
}

TEST(ScreenModel, NonFiniteNumbersStopBeforeAnythingIsPrinted) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    // The lambdas capture nothing, so they convert to plain function pointers and the three print
    // calls can share one loop.
    void (*print)(Screen&, double);
  };
  const Case prints[] = {
      {"PrintNumber", [](Screen& s, double x) { s.PrintNumber(x); }},
      {"PrintField", [](Screen& s, double x) { s.PrintField("##.#", x); }},
      {"PrintFieldLine", [](Screen& s, double x) { s.PrintFieldLine("##.#", x); }},
  };
  for (const auto& p : prints) {
    for (const double x : {inf, -inf, nan}) {
      SCOPED_TRACE(testing::Message() << p.name << " with " << x);
      Screen screen;
      const auto generation = screen.Generation();
      try {
        p.print(screen, x);
        ADD_FAILURE() << "no stop";
      } catch (const FatalError& e) {
        EXPECT_EQ(e.Message, std::isnan(x) ? kIllegalFunctionCall : kOverflow);
      }
      // An unchanged generation shows that the number is checked before any character is written
      // or the cursor moves.
      EXPECT_EQ(screen.Generation(), generation);
    }
  }
}

TEST(ScreenModel, SpecialCharactersAreStoredAsTheirCodes) {
  Screen screen;
  screen.PrintText(std::string("12") + kDegreeSign + kDeltaSign + "d");
  // The codes are compared as unsigned values; read through a signed char, 248 would come out as
  // -8.
  EXPECT_EQ(screen.Cell(1, 3), 248);
  EXPECT_EQ(screen.Cell(1, 4), 127);
  ExpectCursor(screen, 1, 6);
}

TEST(ScreenModel, GenerationGrowsOnEveryChangeAndOnlyThen) {
  Screen screen;
  auto generation = screen.Generation();
  // Tells whether the generation grew since the last call and takes the new value as the next
  // base. It must be called once after each step, or one step's change would be credited to
  // another.
  const auto changes = [&] {
    const bool grew = screen.Generation() > generation;
    generation = screen.Generation();
    return grew;
  };

  screen.WriteChar('a');
  EXPECT_TRUE(changes());
  screen.MoveCursor(1, 1);
  EXPECT_TRUE(changes());
  screen.WriteChar('a');  // same byte, but the cursor moves
  EXPECT_TRUE(changes());
  // Writing the "a" has already moved the cursor to column 2, so this move changes nothing.
  screen.MoveCursor(1, 2);
  EXPECT_FALSE(changes());
  screen.TabTo(2);
  EXPECT_FALSE(changes());
  screen.PrintText("");
  EXPECT_FALSE(changes());
  screen.SetWindow(1, 25);  // the cursor goes to row 1 column 1
  EXPECT_TRUE(changes());
  screen.SetWindow(1, 25);
  EXPECT_FALSE(changes());
  screen.SetWindow(1, 5);  // a new window with the cursor where it was
  EXPECT_TRUE(changes());
  screen.ClearWindow();
  EXPECT_TRUE(changes());
  // The window is already blank and the cursor is already at its top left, so a second clearing is
  // no change.
  screen.ClearWindow();
  EXPECT_FALSE(changes());
  screen.MoveCursor(5, 1);
  EXPECT_TRUE(changes());
  // Row 5 is the bottom of the window set above, so this line end scrolls and the cursor stays at
  // row 5 column 1.
  screen.EndLine();  // a scroll of blank rows still counts
  EXPECT_TRUE(changes());
}

}  // namespace
}  // namespace sextaro
