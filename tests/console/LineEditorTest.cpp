// The line reader's editing keys, its length limit and its echo on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "console/LineEditor.h"
#include "console/Screen.h"

namespace sextaro {
namespace {

const Key kLeft = keys::Extended(keys::kScanLeft);
const Key kRight = keys::Extended(keys::kScanRight);
const Key kCtrlLeft = keys::Extended(keys::kScanCtrlLeft);
const Key kCtrlRight = keys::Extended(keys::kScanCtrlRight);
const Key kHome = keys::Extended(keys::kScanHome);
const Key kEnd = keys::Extended(keys::kScanEnd);
const Key kCtrlEnd = keys::Extended(keys::kScanCtrlEnd);
const Key kIns = keys::Extended(keys::kScanIns);
const Key kDel = keys::Extended(keys::kScanDel);
const Key kUp = keys::Extended(keys::kScanUp);
const Key kDown = keys::Extended(keys::kScanDown);
const Key kF1 = keys::Extended(59);
const Key kBackspace = keys::Char(keys::kBackspace);
const Key kTab = keys::Char(keys::kTab);
const Key kEsc = keys::Char(keys::kEsc);

// Extended keys stand as they are; any other text is one key per character.
std::vector<Key> Script(std::initializer_list<Key> parts) {
  std::vector<Key> out;
  for (const Key& part : parts) {
    if (keys::IsExtended(part)) {
      out.push_back(part);
    } else {
      for (char c : part) out.push_back(keys::Char(c));
    }
  }
  return out;
}

// Applies the keys and counts the refused ones.
int ApplyAll(LineEditor& editor, const std::vector<Key>& script) {
  int refused = 0;
  for (const Key& key : script) {
    if (editor.Apply(key) == LineEditor::Outcome::Refused) ++refused;
  }
  return refused;
}

std::string Trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

TEST(LineEditorTest, EditingKeysShapeTheLine) {
  struct Case {
    const char* what;
    std::vector<Key> script;
    std::string line;
    std::size_t cursor;
    bool inserting = false;
    int refused = 0;
  };
  const Case cases[] = {
      {"typing", Script({"abc"}), "abc", 3},
      {"overwrite is the start mode", Script({"abc", kLeft, kLeft, "X"}), "aXc", 2},
      {"Ins inserts", Script({"abc", kHome, kIns, "XY"}), "XYabc", 2, true},
      {"Ins again overwrites", Script({"abc", kHome, kIns, kIns, "X"}), "Xbc", 1},
      {"a cursor move ends insert", Script({"abc", kHome, kIns, "X", kLeft, "Y"}), "Yabc", 1},
      {"Backspace", Script({"abc", kLeft, kBackspace}), "ac", 1},
      {"Backspace at the start", Script({"abc", kHome, kBackspace}), "bc", 0},
      {"Backspace on nothing", Script({kBackspace}), "", 0},
      {"Del", Script({"abc", kHome, kDel}), "bc", 0},
      {"Del at the end", Script({"abc", kDel}), "abc", 3},
      {"Backspace and Del keep insert", Script({"abc", kLeft, kIns, kBackspace, kDel, "X"}), "aX",
       2, true},
      {"Left at the start stays", Script({"ab", kHome, kLeft, "X"}), "Xb", 1},
      {"Right within the line", Script({"abc", kHome, kRight, "X"}), "aXc", 2},
      {"Right at the end adds a blank", Script({"ab", kRight, kRight, "c"}), "ab  c", 5},
      {"Home and End", Script({"abc", kHome, kEnd, "d"}), "abcd", 4},
      {"Ctrl-Left to the word's start", Script({"one two  three", kCtrlLeft, "X"}),
       "one two  Xhree", 10},
      {"Ctrl-Left over blanks", Script({"one two  three", kCtrlLeft, kCtrlLeft, "X"}),
       "one Xwo  three", 5},
      {"Ctrl-Left at the start", Script({"one", kHome, kCtrlLeft}), "one", 0},
      {"Ctrl-Right to the next word", Script({"one  two", kHome, kCtrlRight, "X"}), "one  Xwo", 6},
      {"Ctrl-Right past the last word", Script({"one two", kHome, kCtrlRight, kCtrlRight}),
       "one two", 7},
      {"Ctrl-End erases to the end", Script({"abcdef", kLeft, kLeft, kLeft, kCtrlEnd}), "abc", 3},
      {"Ctrl-End ends insert", Script({"abcdef", kHome, kRight, kIns, kCtrlEnd}), "a", 1},
      {"Esc erases the line", Script({"abc", kLeft, kEsc, "d"}), "d", 1},
      {"Esc ends insert", Script({"abc", kIns, kEsc}), "", 0},
      {"Tab to the next multiple of 8", Script({"ab", kTab, "c"}), "ab      c", 9},
      {"Tab on a stop", Script({"abcdefgh", kTab}), "abcdefgh        ", 16},
      {"Tab overwrites", Script({"abcdefghij", kHome, kTab}), "        ij", 8},
      {"Tab inserts", Script({"abcdefghij", kHome, kIns, kTab}), "        abcdefghij", 8, true},
      {"refused keys change nothing", Script({"ab", kUp, kDown, kF1, "\x01", "\x7F", "\n", "\x1A"}),
       "ab", 2, false, 7},
      {"code page 437 letters are characters", Script({"\x82\xF8"}), "\x82\xF8", 2},
  };
  for (const Case& c : cases) {
    Screen screen;
    LineEditor editor(screen);
    const int refused = ApplyAll(editor, c.script);
    EXPECT_EQ(editor.Line(), c.line) << c.what;
    EXPECT_EQ(editor.CursorIndex(), c.cursor) << c.what;
    EXPECT_EQ(editor.Inserting(), c.inserting) << c.what;
    EXPECT_EQ(refused, c.refused) << c.what;
    // The echo is the line: on row 1 from column 1 on.
    EXPECT_EQ(Trimmed(screen.RowText(1)), Trimmed(c.line)) << c.what;
  }
}

TEST(LineEditorTest, EnterEndsTheLine) {
  Screen screen;
  LineEditor editor(screen);
  ApplyAll(editor, Script({"12"}));
  EXPECT_EQ(editor.Apply(keys::Char(keys::kEnter)), LineEditor::Outcome::Ended);
  EXPECT_EQ(editor.Line(), "12");
}

TEST(LineEditorTest, TheLineHoldsAtMost255Characters) {
  Screen screen;
  LineEditor editor(screen);
  EXPECT_EQ(ApplyAll(editor, Script({std::string(255, 'x')})), 0);
  // Nothing more fits at the end, by a character, Right or Tab...
  EXPECT_EQ(ApplyAll(editor, Script({"y", kRight, kTab})), 3);
  EXPECT_EQ(editor.Line(), std::string(255, 'x'));
  // ...nor in insert mode; overwriting inside the line still works.
  EXPECT_EQ(ApplyAll(editor, Script({kHome, kIns, "y", kIns, "z"})), 1);
  EXPECT_EQ(editor.Line(), "z" + std::string(254, 'x'));

  // A Tab puts the blanks that fit and is refused for the rest.
  Screen other;
  LineEditor tabbed(other);
  ApplyAll(tabbed, Script({std::string(250, 'x')}));
  EXPECT_EQ(tabbed.Apply(kTab), LineEditor::Outcome::Refused);
  EXPECT_EQ(tabbed.Line(), std::string(250, 'x') + "     ");
}

TEST(LineEditorTest, EchoBlanksWhatAnEditRemoved) {
  Screen screen;
  screen.PrintText("? ");
  LineEditor editor(screen);
  ApplyAll(editor, Script({"hello", kHome, kDel, kDel}));
  EXPECT_EQ(Trimmed(screen.RowText(1)), "? llo");
  EXPECT_EQ(screen.CursorColumn(), 3);
  ApplyAll(editor, Script({kIns, "ab"}));
  EXPECT_EQ(Trimmed(screen.RowText(1)), "? abllo");
  EXPECT_EQ(screen.CursorColumn(), 5);
}

TEST(LineEditorTest, EchoWrapsAtColumn80) {
  Screen screen;
  screen.MoveCursor(1, 75);
  LineEditor editor(screen);
  ApplyAll(editor, Script({"abcdefghij"}));
  EXPECT_EQ(screen.RowText(1).substr(74), "abcdef");
  EXPECT_EQ(Trimmed(screen.RowText(2)), "ghij");
  EXPECT_EQ(screen.CursorRow(), 2);
  EXPECT_EQ(screen.CursorColumn(), 5);

  // Shrinking it again clears the second row; the cursor stands after the
  // last character in column 80, without a new row.
  ApplyAll(editor, Script({kBackspace, kBackspace, kBackspace, kBackspace}));
  EXPECT_EQ(screen.RowText(1).substr(74), "abcdef");
  EXPECT_EQ(Trimmed(screen.RowText(2)), "");
  editor.Finish();
  EXPECT_EQ(screen.CursorRow(), 2);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

// After a character lands in column 80 at the end of the line, the cursor
// waits there in the pending column on every row, as after printed output.
TEST(LineEditorTest, CursorAtTheEndAfterColumn80StaysOnTheRow) {
  for (int row : {1, 12, 24, 25}) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    Screen screen;
    screen.MoveCursor(row, 75);
    LineEditor editor(screen);
    ApplyAll(editor, Script({"abcdef"}));
    EXPECT_EQ(screen.CursorRow(), row);
    EXPECT_EQ(screen.CursorColumn(), 81);
    // On a character the cursor stands on it, also in column 1 of a row.
    ApplyAll(editor, Script({"g", kLeft}));
    EXPECT_EQ(screen.CursorColumn(), 1);
    ApplyAll(editor, Script({kBackspace, kHome, kEnd}));
    EXPECT_EQ(screen.CursorColumn(), 81);
    EXPECT_EQ(screen.CursorRow(), std::min(row, 24));  // row 25 scrolled once
  }
}

TEST(LineEditorTest, EchoScrollsTheWindowAndFollowsTheLineUp) {
  Screen screen;
  screen.SetWindow(4, 25);
  screen.MoveCursor(24, 1);
  screen.PrintLine("above");
  screen.PrintText(std::string(72, '.') + "? ");  // the answer starts in column 75
  LineEditor editor(screen);
  ApplyAll(editor, Script({"abcdef"}));
  // Six characters end in column 80 of the bottom row: no scroll yet.
  EXPECT_EQ(screen.ScrollCount(), 0u);
  ApplyAll(editor, Script({"ghij"}));
  EXPECT_EQ(screen.ScrollCount(), 1u);
  EXPECT_EQ(Trimmed(screen.RowText(23)), "above");
  EXPECT_EQ(screen.RowText(24).substr(72), "? abcdef");
  EXPECT_EQ(Trimmed(screen.RowText(25)), "ghij");

  // The line's start has moved up with the scroll: Home goes there.
  ApplyAll(editor, Script({kHome, "X"}));
  EXPECT_EQ(screen.RowText(24).substr(72), "? Xbcdef");
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(screen.CursorColumn(), 76);

  // After the line the cursor is in column 1 of the next row, scrolling once
  // more at the bottom.
  editor.Finish();
  EXPECT_EQ(screen.ScrollCount(), 2u);
  EXPECT_EQ(Trimmed(screen.RowText(24)), "ghij");
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(LineEditorTest, EchoInAOneRowWindowStaysOnItsRow) {
  Screen screen;
  screen.SetWindow(25, 25);
  screen.MoveCursor(25, 75);
  LineEditor editor(screen);
  // The wrap blanks the row and the line goes on at its start.
  ApplyAll(editor, Script({"abcdefghij", kBackspace}));
  EXPECT_EQ(editor.Line(), "abcdefghi");
  EXPECT_EQ(Trimmed(screen.RowText(25)), "ghi");
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 4);
  editor.Finish();
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(LineEditorTest, LineEndingInColumn80LeavesNoEmptyRow) {
  Screen screen;
  screen.MoveCursor(25, 75);
  LineEditor editor(screen);
  ApplyAll(editor, Script({"abcdef"}));
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 81);  // the pending wrap
  editor.Finish();
  EXPECT_EQ(screen.ScrollCount(), 1u);
  EXPECT_EQ(screen.RowText(24).substr(74), "abcdef");
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(LineEditorTest, StartInThePendingColumnWrapsTheFirstCharacter) {
  Screen screen;
  screen.PrintText(std::string(78, '.') + "? ");
  ASSERT_EQ(screen.CursorColumn(), 81);
  LineEditor editor(screen);
  ApplyAll(editor, Script({"5"}));
  EXPECT_EQ(Trimmed(screen.RowText(2)), "5");
  ApplyAll(editor, Script({kBackspace}));
  EXPECT_EQ(Trimmed(screen.RowText(2)), "");
  EXPECT_EQ(screen.RowText(1).substr(78), "? ");
  // Enter on the empty line goes to the row below the prompt.
  editor.Finish();
  EXPECT_EQ(screen.CursorRow(), 2);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

}  // namespace
}  // namespace sextaro
