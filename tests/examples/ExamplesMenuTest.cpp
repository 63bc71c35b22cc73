/*
 * Checks that loading a worked example fills the worksheet's fourteen sight entries, and that the
 * examples menu picks, refuses and rounds what the user types. The expected entries stand here as
 * plain decimals, and ExpectHoldsExample compares a worksheet with one of them for both groups of
 * tests. The menu tests queue their keys first, then run ExamplesMenu to its end, and afterwards
 * inspect the screen kept at each Enter and the worksheet left behind.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "examples/ExampleTable.h"
#include "examples/Examples.h"
#include "tests/support/SnapshotSession.h"

namespace sextaro::testing {
namespace {

// The examples as published: minutes as decimals; the table holds each as its
// single-precision rounding widened to double.
struct Published {
  // Degrees and minutes are magnitudes; the name or sign beside them carries the direction, and
  // GHA has none.
  double latDeg, latMin;
  const char* latName;
  double decDeg, decMin;
  const char* decName;
  double ghaDeg, ghaMin, lonDeg, lonMin;
  const char* lonName;
  double hoDeg, hoMin;
  const char* hoSign;
};

// Order matters: row 0 is example 1, and each row follows the field order of Published.
const Published kPublished[kExampleCount] = {
    {36, 54, "N", 3, 16.5, "N", 21, 42.8, 74, 35, "W", 31, 20.1, "+"},
    {30, 10, "N", 4, 27.3, "N", 36, 58.2, 15, 15, "W", 57, 20.9, "+"},
    {30, 10, "N", 56, 20.5, "N", 41, 32.2, 15, 15, "W", 57, 49.3, "+"},
    {30, 10, "N", 22, 40.8, "N", 298, 48.6, 15, 15, "W", 22, 16.7, "+"},
    {39, 12, "S", 14, 55.3, "S", 131, 1.1, 43, 45, "W", 11, 36.7, "+"},
    {36, 37, "N", 45, 57.7, "N", 88, 49, 175, 27, "E", 21, 51.9, "+"},
    {36, 37, "N", 29, 48.6, "S", 183, 40.1, 175, 27, "E", 23, 21.9, "+"},
    {36, 37, "N", 38, 45, "N", 248, 49.1, 175, 27, "E", 40, 27.9, "+"},
    {33, 12, "N", 11, 5.7, "S", 22, 8.4, 27, 42, "W", 45, 16.3, "+"},
    {37, 28, "S", 29, 48.8, "S", 181, 13.7, 132, 35, "E", 50, 47.4, "+"},
    {37, 28, "S", 60, 41.2, "S", 306, 12.4, 132, 35, "E", 37, 26.3, "+"},
    {37, 28, "S", 12, 34.9, "N", 262, 29.9, 132, 35, "E", 30, 26.5, "+"},
};

// Gives the value an exact comparison needs: 42.8 becomes 42.79999923706055, while 16.5 comes back
// unchanged.
double Single(double x) {
  return static_cast<double>(static_cast<float>(x));
}

// Pins the widened values at compile time, so the exact comparisons rest on the expected float
// rounding.
static_assert(static_cast<double>(42.8f) == 42.79999923706055);
static_assert(static_cast<double>(48.6f) == 48.599998474121094);

// The fourteen sight entries of the worksheet hold example `number`.
void ExpectHoldsExample(const Worksheet& ws, int number) {
  const Published& p = kPublished[number - 1];
  SCOPED_TRACE("example " + std::to_string(number));
  // Degrees are whole numbers that a float holds exactly, so only the minutes pass through Single.
  EXPECT_EQ(ws.LatDeg, p.latDeg);
  EXPECT_EQ(ws.LatMin, Single(p.latMin));
  EXPECT_EQ(ws.LatName, p.latName);
  EXPECT_EQ(ws.DecDeg, p.decDeg);
  EXPECT_EQ(ws.DecMin, Single(p.decMin));
  EXPECT_EQ(ws.DecName, p.decName);
  EXPECT_EQ(ws.GhaDeg, p.ghaDeg);
  EXPECT_EQ(ws.GhaMin, Single(p.ghaMin));
  EXPECT_EQ(ws.LonDeg, p.lonDeg);
  EXPECT_EQ(ws.LonMin, Single(p.lonMin));
  EXPECT_EQ(ws.LonName, p.lonName);
  EXPECT_EQ(ws.HoDeg, p.hoDeg);
  EXPECT_EQ(ws.HoMin, Single(p.hoMin));
  EXPECT_EQ(ws.HoSign, p.hoSign);
}

TEST(LoadExample, EveryExampleHoldsThePublishedValues) {
  for (int number = 1; number <= kExampleCount; ++number) {
    // A fresh worksheet for each example keeps entries of the previous one from hiding a field
    // that was not loaded.
    Worksheet ws = StartWorksheet();
    LoadExample(ws, number);
    ExpectHoldsExample(ws, number);
  }
  // The halves are exact; the other minutes are not the nearest doubles.
  EXPECT_EQ(kExampleTable[0].Entries.Dec.Min, 16.5);
  EXPECT_EQ(kExampleTable[0].Entries.Gha.Min, 42.79999923706055);
  EXPECT_EQ(kExampleTable[6].Entries.Dec.Min, kExampleTable[3].Entries.Gha.Min);  // 48.6 twice
}

// Fields outside the sight entries are marked before the load and read back after it. A field
// added to Worksheet is covered only if it is given a line in both halves.
TEST(LoadExample, LeavesEveryOtherFieldAlone) {
  Worksheet ws = StartWorksheet();
  ws.MenuChoice = 8;
  ws.ExampleChoice = 7;
  ws.StarIdChoice = 2;
  ws.ZCorrection = "OFF";
  ws.AzName = "E";
  ws.AzEntry = 101;
  ws.ZnEntry = 202;
  ws.RoundAnswer = "N";
  ws.Working.WorkLat = 5;
  ws.Working.TabDec = 6;
  ws.Table.Alt = 7;
  LoadExample(ws, 7);
  ExpectHoldsExample(ws, 7);
  EXPECT_EQ(ws.MenuChoice, 8);
  EXPECT_EQ(ws.ExampleChoice, 7);
  EXPECT_EQ(ws.StarIdChoice, 2);
  EXPECT_EQ(ws.ZCorrection, "OFF");
  EXPECT_EQ(ws.AzName, "E");
  EXPECT_EQ(ws.AzEntry, 101);
  EXPECT_EQ(ws.ZnEntry, 202);
  EXPECT_EQ(ws.RoundAnswer, "N");
  EXPECT_EQ(ws.Working.WorkLat, 5);
  EXPECT_EQ(ws.Working.TabDec, 6);
  EXPECT_EQ(ws.Table.Alt, 7);
}

// Must stay fifteen rows, blank ones included, because ExpectMenuWithPrompt compares it with a
// slice of that length.
const ScreenRows kMenuRows = {
    " EXAMPLES FROM HO-214",
    "",
    " 1 = EXAMPLE 1    delta d",
    " 2 = EXAMPLE 2-1  delta d",
    " 3 = EXAMPLE 2-2  delta d",
    " 4 = EXAMPLE 2-3  delta d",
    " 5 = EXAMPLE 3    delta d, delta t",
    " 6 = EXAMPLE 4-1  delta d, delta t",
    " 7 = EXAMPLE 4-2  delta d, delta t",
    " 8 = EXAMPLE 4-3  delta d, delta t",
    " 9 = EXAMPLE 5    delta d, delta t, delta L",
    "10 = EXAMPLE 6-1  delta d, delta t, delta L",
    "11 = EXAMPLE 6-2  delta d, delta t, delta L",
    "12 = EXAMPLE 6-3  delta d, delta t, delta L",
    "",
};

// The screen at one Enter: the menu on rows 1 to 15, the prompt on row 16.
void ExpectMenuWithPrompt(const ScreenRows& screen, const std::string& prompt) {
  // Guards the slice and the indexing below; a failure here leaves only this helper, and the
  // calling test goes on.
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_EQ(ScreenRows(screen.begin(), screen.begin() + 15), kMenuRows);
  EXPECT_EQ(screen[15], prompt);
  for (int row = 17; row <= 25; ++row) EXPECT_EQ(screen[row - 1], "") << "row " << row;
}

TEST(ExamplesMenu, FirstChoiceOffersOneAndEnterLoadsIt) {
  SnapshotSession s;
  // Text already on the screen would push the menu off row 1 if it were not cleared first.
  s.screen.PrintLine("left over from the menu");
  s.terminal.Type("\r");
  ExamplesMenu(s.con, s.ws);
  ASSERT_EQ(s.terminal.snapshots.size(), 1u);
  ExpectMenuWithPrompt(s.At(0), "ENTER CHOICE [ 1 ] ?");
  ExpectHoldsExample(s.ws, 1);
  EXPECT_TRUE(s.ScreenIsBlank());  // back to the main menu with nothing said
}

// The range is tested before rounding: 0.9 would round to 1 and 12.1 to 12, yet both bring the
// menu back. The refused entry becomes the next default, shown as .9 without its leading zero.
TEST(ExamplesMenu, ChoiceOutsideOneToTwelveShowsTheMenuAgain) {
  SnapshotSession s;
  s.terminal.Type("0.9\r12.1\r12\r");
  ExamplesMenu(s.con, s.ws);
  ASSERT_EQ(s.terminal.snapshots.size(), 3u);
  ExpectMenuWithPrompt(s.At(0), "ENTER CHOICE [ 1 ] ? 0.9");
  ExpectMenuWithPrompt(s.At(1), "ENTER CHOICE [ .9 ] ? 12.1");
  ExpectMenuWithPrompt(s.At(2), "ENTER CHOICE [ 12.1 ] ? 12");
  ExpectHoldsExample(s.ws, 12);
  EXPECT_TRUE(s.ScreenIsBlank());
}

// The X is taken as 0, which the next prompt offers and which lies below the first choice.
TEST(ExamplesMenu, TextThatIsNoNumberShowsTheMenuAgain) {
  SnapshotSession s;
  s.terminal.Type("X\r3\r");
  ExamplesMenu(s.con, s.ws);
  ASSERT_EQ(s.terminal.snapshots.size(), 2u);
  ExpectMenuWithPrompt(s.At(1), "ENTER CHOICE [ 0 ] ? 3");
  ExpectHoldsExample(s.ws, 3);
}

struct ChoiceCase {
  const char* typed;
  double choice;
  int loaded;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.typed);
}

class ExamplesMenuChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ExamplesMenuChoice, RoundsHalvesToEvenAndKeepsTheChoiceAsTyped) {
  const ChoiceCase& c = GetParam();
  SnapshotSession s;
  s.terminal.Type(std::string(c.typed) + "\r");
  ExamplesMenu(s.con, s.ws);
  ExpectHoldsExample(s.ws, c.loaded);
  // The worksheet keeps the unrounded entry: typing 2.5 loads example 2 but leaves 2.5 here.
  EXPECT_EQ(s.ws.ExampleChoice, c.choice);
}

// 2.5 tells rounding to even (2) from rounding halves up (3), and 3.5 tells it from dropping the
// fraction (4, not 3).
INSTANTIATE_TEST_SUITE_P(Table, ExamplesMenuChoice,
                         ::testing::Values(ChoiceCase{"1", 1, 1}, ChoiceCase{"1.4", 1.4, 1},
                                           ChoiceCase{"1.5", 1.5, 2}, ChoiceCase{"2.5", 2.5, 2},
                                           ChoiceCase{"3.5", 3.5, 4}, ChoiceCase{"11.5", 11.5, 12},
                                           ChoiceCase{"12", 12, 12}),
                         [](const auto& paramInfo) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so 1.5 becomes Typed1_5.
                           std::string name = std::string("Typed") + paramInfo.param.typed;
                           for (char& c : name) c = c == '.' ? '_' : c;
                           return name;
                         });

}  // namespace
}  // namespace sextaro::testing
