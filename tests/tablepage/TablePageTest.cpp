#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/Screen.h"
#include "navmath/TypedEntry.h"
#include "navmath/WorkingValues.h"
#include "tablepage/TablePage.h"
#include "tests/support/ScriptedTerminal.h"
#include "tests/support/Session.h"
#include "worksheet/Worksheet.h"

namespace sextaro::testing {
namespace {

// The listing scrolls away under the header, so this terminal records what it
// showed: the row just printed at each pause between rows, and the whole
// screen each time the program waits for a typed key (every prompt, the wait
// for Enter). Rows are trimmed and Readable.
class RecordingTerminal : public ScriptedTerminal {
 public:
  explicit RecordingTerminal(const Screen& screen) : screen_(screen) {}

  void Sleep(double seconds) override {
    // A pause may sleep in steps; a new row is printed between two pauses.
    if (screen_.Generation() != lastPause_) {
      lastPause_ = screen_.Generation();
      pausedRows.push_back(Line(screen_.CursorRow() - 1));
    }
    ScriptedTerminal::Sleep(seconds);
  }

  std::optional<Key> ReadKey(double timeoutSeconds) override {
    if (timeoutSeconds > 0) waits.push_back({ReadableRows(screen_), screen_.CursorRow()});
    return ScriptedTerminal::ReadKey(timeoutSeconds);
  }

  struct Wait {
    std::vector<std::string> rows;  // rows[0] is row 1
    int cursorRow;
    const std::string& Row(int row) const { return rows.at(row - 1); }
    const std::string& CursorLine() const { return Row(cursorRow); }
  };

  std::vector<std::string> pausedRows;
  std::vector<Wait> waits;

 private:
  std::string Line(int row) const { return ReadableRow(screen_, row); }

  const Screen& screen_;
  std::uint64_t lastPause_ = 0;
};

// What is typed at the seven prompts, in order; the empty text is Enter alone.
struct Answers {
  std::string latDeg = "";
  std::string latMin = "";
  std::string latName = "";
  std::string decDeg = "";
  std::string decMin = "";
  std::string decName = "";
  std::string round = "";
};

struct Page {
  Screen screen;
  RecordingTerminal terminal{screen};
  Console con{screen, terminal};
  Worksheet ws = StartWorksheet();

  Page() { ws.MenuChoice = 1; }

  // Types the answers, the keys that arrive during the first pause, and the
  // Enter that ends the page; then runs the page.
  void Run(const Answers& a = {}, const std::string& duringListing = "") {
    for (const std::string* s :
         {&a.latDeg, &a.latMin, &a.latName, &a.decDeg, &a.decMin, &a.decName, &a.round}) {
      terminal.Type(*s + "\r");
    }
    if (!duringListing.empty()) terminal.TypeDuringSleep(duringListing);
    terminal.Type("\r");
    terminal.waits.clear();
    terminal.pausedRows.clear();
    TablePage(con, ws);
    EXPECT_EQ(terminal.PendingKeys(), 0u);
  }

  // The screen during the wait for Enter at the end of the page.
  const RecordingTerminal::Wait& EndOfPage() const { return terminal.waits.back(); }
};

constexpr const char* kHeader1 = " LAT 31°00',  DEC 15°30',  SAME     |          DEC 15°00'";
constexpr const char* kHeader2 =
    " H.A.   Alt.                Az.     |    Alt.                Az.    H.A.";
constexpr const char* kHeader3 =
    "  °     °  '     ~d   ~t     °      |    °  '     ~d   ~t     °      °";
constexpr const char* kPressEnter = "PRESS ENTER TO CONTINUE ?";

TEST(TablePageTest, AsksTheSevenEntriesAndAlwaysOffersRounding) {
  Page page;
  page.ws.RoundAnswer = "N";
  page.Run();

  const RecordingTerminal::Wait* question = nullptr;
  for (const auto& w : page.terminal.waits) {
    if (w.CursorLine().starts_with("ROUND LAT")) question = &w;
  }
  ASSERT_NE(question, nullptr);
  const std::vector<std::string> expected = {
      "",
      "ENTER LATITUDE (DEG)  [ 30 ] ?",
      "ENTER LATITUDE (MIN)  [ 33 ] ?",
      "ENTER LATITUDE SIGN (N/S)  [ N ] ?",
      "",
      "ENTER DECLINATION (DEG)  [ 15 ] ?",
      "ENTER DECLINATION (MIN)  [ 22 ] ?",
      "ENTER DECLINATION SIGN (N/S)  [ N ] ?",
      "",
      "",
      "  (TO MATCH HO-214 TABLES, USE WHOLE DEGREE LATITUDE)",
      "  (USE WHOLE AND HALF DEGREE DECLINATION)",
      "",
      "ROUND LAT AND DEC TO TABLE VALUES (Y/N) [ Y ] ?",
  };
  for (int row = 1; row <= 14; ++row) {
    EXPECT_EQ(question->Row(row), expected[row - 1]) << "row " << row;
  }
  EXPECT_EQ(page.ws.RoundAnswer, "Y");
}

TEST(TablePageTest, StartValuesRoundedGiveTheTablePage) {
  Page page;
  page.Run();

  EXPECT_EQ(page.ws.Working.WorkLat, 31);
  EXPECT_EQ(page.ws.Working.WorkDec, 15.5);
  EXPECT_EQ(page.ws.Working.AdjDec, 15);
  EXPECT_EQ(page.ws.RoundAnswer, "Y");
  EXPECT_EQ(page.ws.AzEntry, 24) << "only a sight reduction sets star identification's default";

  // Hour angles 0 to 93 are printed, each followed by a pause.
  const auto& rows = page.terminal.pausedRows;
  ASSERT_EQ(rows.size(), 94u);
  const struct {
    int ha;
    const char* row;
  } cases[] = {
      {0, "   0   74 30.0  1.0   03   180.0    |   74 00.0  1.0   03   180.0     0"},
      {1, "   1   74 28.4  1.0   08   176.4    |   73 58.4  1.0   08   176.5     1"},
      {2, "   2   74 23.5   99   13   172.8    |   73 53.7   99   13   173.0     2"},
      {30, "  30   58 32.2   57   79   112.6    |   58 14.9   58   79   113.4    30"},
      {93, "  93    5 25.0   51   83    75.2    |    5 09.7   51   83    75.6    93"},
  };
  for (const auto& c : cases) EXPECT_EQ(rows[c.ha], c.row) << "hour angle " << c.ha;

  // Hour angle 94 ends the listing with an empty line; the header has not
  // scrolled with it.
  const auto& end = page.EndOfPage();
  EXPECT_EQ(end.Row(1), kHeader1);
  EXPECT_EQ(end.Row(2), kHeader2);
  EXPECT_EQ(end.Row(3), kHeader3);
  EXPECT_EQ(end.Row(4), rows[74]);
  EXPECT_EQ(end.Row(23), rows[93]);
  EXPECT_EQ(end.Row(24), "");
  EXPECT_EQ(end.Row(25), kPressEnter);
  EXPECT_EQ(page.ws.Working.WorkHa, 94);
}

TEST(TablePageTest, LeavesTheWholeScreenClearedForTheMenu) {
  Page page;
  page.Run();
  for (int row = 1; row <= kScreenRows; ++row) EXPECT_EQ(TrimmedRow(page.screen, row), "");
  EXPECT_EQ(page.screen.WindowTop(), 1);
  EXPECT_EQ(page.screen.WindowBottom(), kScreenRows);
  EXPECT_EQ(page.screen.CursorRow(), 1);
  EXPECT_EQ(page.screen.CursorColumn(), 1);
}

TEST(TablePageTest, ContraryNamesEndTheListingAtHourAngle75) {
  Page page;
  page.Run({.decName = "S"});

  EXPECT_EQ(page.ws.Working.WorkLat, -31);
  const auto& rows = page.terminal.pausedRows;
  ASSERT_EQ(rows.size(), 75u);
  EXPECT_EQ(rows[0], "   0   43 30.0  1.0   01   180.0    |   44 00.0  1.0   01   180.0     0");
  const auto& end = page.EndOfPage();
  EXPECT_EQ(end.Row(1), " LAT 31°00',  DEC 15°30',  CONTRARY |          DEC 15°00'");
  EXPECT_EQ(end.Row(23), rows[74]);
  EXPECT_EQ(end.Row(24), "");
  EXPECT_EQ(end.Row(25), kPressEnter);
  EXPECT_EQ(page.ws.Working.WorkHa, 75);
}

TEST(TablePageTest, BothAltitudesBelowFiveAtHourAngleZeroGiveAnEmptyListing) {
  Page page;
  page.Run({.latMin = "0", .decDeg = "60", .decMin = "0", .decName = "S"});

  EXPECT_TRUE(page.terminal.pausedRows.empty());
  EXPECT_EQ(page.terminal.SleptSeconds(), 0);
  const auto& end = page.EndOfPage();
  EXPECT_EQ(end.Row(1), " LAT 30°00',  DEC 60°00',  CONTRARY |          DEC 59°30'");
  EXPECT_EQ(end.Row(2), kHeader2);
  EXPECT_EQ(end.Row(3), kHeader3);
  EXPECT_EQ(end.Row(4), "");
  EXPECT_EQ(end.Row(5), kPressEnter);
  for (int row = 6; row <= kScreenRows; ++row) EXPECT_EQ(end.Row(row), "") << "row " << row;
}

// 63°30' rounds to 63° with 69° beside it: the right half outlasts the left
// and the listing runs through hour angle 180, where it ends without an empty
// line. At 20° N, 72° rounds to 74°30' with 69°30' beside it: the left half
// outlasts the right.
TEST(TablePageTest, AHalfBelowFiveLeavesItsColumnsBlank) {
  {
    Page page;
    page.Run({.decDeg = "63", .decMin = "30"});
    const auto& rows = page.terminal.pausedRows;
    ASSERT_EQ(rows.size(), 181u);
    // At hour angle 180 the altitude is 31 + 69 - 90 and Z points to the pole.
    EXPECT_EQ(rows[180], std::string(39, ' ') + " 10 00.0  1.0   00     0.0   180");
    EXPECT_EQ(page.EndOfPage().Row(24), rows[180]);
    EXPECT_EQ(page.EndOfPage().Row(25), kPressEnter);
    EXPECT_EQ(page.ws.Working.WorkHa, 180);
  }
  {
    Page page;
    page.Run({.latDeg = "20", .latMin = "0", .decDeg = "72", .decMin = "0"});
    const auto& rows = page.terminal.pausedRows;
    ASSERT_EQ(rows.size(), 165u);
    // The left half and "|  ", nothing after it.
    EXPECT_TRUE(rows[164].starts_with(" 164    5 ")) << rows[164];
    EXPECT_EQ(rows[164].size(), 37u) << rows[164];
    EXPECT_EQ(rows[164].back(), '|');
    EXPECT_EQ(page.EndOfPage().Row(24), "");
  }
}

// One key is taken after each row's pause: Esc ends the listing after that
// row, and each other key typed before it puts that off by a row.
TEST(TablePageTest, EscEndsTheListingAfterTheRowItIsTakenAt) {
  const struct {
    const char* keys;
    std::size_t rows;
  } cases[] = {{"\x1b", 1}, {"x\x1b", 2}, {"a \x1b", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    Page page;
    page.Run({}, c.keys);
    const auto& rows = page.terminal.pausedRows;
    ASSERT_EQ(rows.size(), c.rows);
    const auto& end = page.EndOfPage();
    const int last = 4 + static_cast<int>(c.rows) - 1;
    EXPECT_EQ(end.Row(last), rows.back());
    EXPECT_EQ(end.Row(last + 1), kPressEnter);
    EXPECT_EQ(page.ws.Working.WorkHa, static_cast<double>(c.rows - 1));
  }
}

// What the entries turn into, seen in header line 1 and the stored entries.
TEST(TablePageTest, EntriesBecomeTheWorkingValues) {
  const struct {
    const char* name;
    Answers typed;
    const char* line1;
    double workLat;
    const char* latName;
    const char* decName;
    const char* roundAnswer;
  } cases[] = {
      {"lower-case names become capitals",
       {.latName = "n", .decName = "s"},
       " LAT 31°00',  DEC 15°30',  CONTRARY |          DEC 15°00'",
       -31,
       "N",
       "S",
       "Y"},
      {"other names stay as typed and compare as text",
       {.latName = "north", .decName = "N"},
       " LAT 31°00',  DEC 15°30',  CONTRARY |          DEC 15°00'",
       -31,
       "north",
       "N",
       "Y"},
      {"a half degree rounds up before the contrary sign",
       {.latMin = "30", .decName = "S"},
       " LAT 31°00',  DEC 15°30',  CONTRARY |          DEC 15°00'",
       -31,
       "N",
       "S",
       "Y"},
      {"y is stored back as Y",
       {.round = "y"},
       " LAT 31°00',  DEC 15°30',  SAME     |          DEC 15°00'",
       31,
       "N",
       "N",
       "Y"},
      {"n keeps the exact values, AdjDec as it was",
       {.round = "n"},
       " LAT 30°33',  DEC 15°22',  SAME     |          DEC  0°00'",
       30.55,
       "N",
       "N",
       "N"},
      {"any other answer keeps them too",
       {.round = "yes"},
       " LAT 30°33',  DEC 15°22',  SAME     |          DEC  0°00'",
       30.55,
       "N",
       "N",
       "yes"},
      {"negative degrees and 60 minutes or more",
       {.latDeg = "-30", .decMin = "90", .round = "N"},
       " LAT 29°27',  DEC 16°30',  SAME     |          DEC  0°00'",
       29.45,
       "N",
       "N",
       "N"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Page page;
    page.Run(c.typed, "\x1b");
    EXPECT_EQ(page.EndOfPage().Row(1), c.line1);
    EXPECT_DOUBLE_EQ(page.ws.Working.WorkLat, c.workLat);
    EXPECT_EQ(page.ws.LatName, c.latName);
    EXPECT_EQ(page.ws.DecName, c.decName);
    EXPECT_EQ(page.ws.RoundAnswer, c.roundAnswer);
  }
}

TEST(TablePageTest, DeclinedRoundingUsesTheLastAdjoiningDeclination) {
  Page page;
  page.Run({}, "\x1b");
  ASSERT_EQ(page.ws.Working.AdjDec, 15);
  const double lastExactDec = page.ws.Working.ExactDec;

  page.Run({.round = "N"}, "\x1b");
  EXPECT_EQ(page.EndOfPage().Row(1), " LAT 30°33',  DEC 15°22',  SAME     |          DEC 15°00'");
  EXPECT_DOUBLE_EQ(page.ws.Working.WorkDec, 15 + 22 / 60.0);
  EXPECT_EQ(page.ws.Working.AdjDec, 15);
  EXPECT_EQ(page.ws.Working.ExactDec, lastExactDec);
  // Hour angle 0: 90 - (30°33' - 15°22') on the left, 90 - (30°33' - 15°) on the right.
  const std::string& row = page.terminal.pausedRows.at(0);
  EXPECT_EQ(row.substr(6, 8), " 74 49.0");
  EXPECT_EQ(row.substr(39, 8), " 74 27.0");
}

// Another program's page: the same set-up, header and rows without the
// prompts and pauses, row for row what the workflow printed.
TEST(TablePageTest, TheSamePageWithoutTheWorkflow) {
  const struct {
    const char* name;
    Answers typed;
    bool round, contrary;
  } cases[] = {
      {"rounded, same names", {}, true, false},
      {"rounded, contrary names", {.decName = "S"}, true, true},
      {"declined", {.round = "N"}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Page page;
    page.Run(c.typed);

    WorkingValues wv;
    wv.AdjDec = page.ws.Working.AdjDec;  // what a declined rounding keeps
    SetUpTablePage(wv, AngleMagnitude(30, 33), AngleMagnitude(15, 22), c.round, c.contrary);
    EXPECT_EQ(wv.WorkLat, page.ws.Working.WorkLat);
    EXPECT_EQ(wv.WorkDec, page.ws.Working.WorkDec);

    Screen header;
    PrintTablePageHeader(header, wv, c.contrary);
    for (int row = 1; row <= 3; ++row) {
      EXPECT_EQ(ReadableRow(header, row), page.EndOfPage().Row(row)) << "header row " << row;
    }

    const auto& printed = page.terminal.pausedRows;
    int ha = 0;
    for (;; ++ha) {
      const TablePageRow row = ComputeTablePageRow(wv, ha);
      Screen line;
      PrintTablePageRow(line, row);
      if (row.Blank()) {
        EXPECT_EQ(ReadableRow(line, 1), "");
        break;
      }
      ASSERT_LT(static_cast<std::size_t>(ha), printed.size());
      EXPECT_EQ(ReadableRow(line, 1), printed[static_cast<std::size_t>(ha)]) << "H.A. " << ha;
    }
    EXPECT_EQ(static_cast<std::size_t>(ha), printed.size()) << "the blank row ends the page";
  }
}

}  // namespace
}  // namespace sextaro::testing
