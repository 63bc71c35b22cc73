/*
 * Runs the sight reductions by methods D, DT and DTL against a scripted terminal and compares the
 * printed screens row by row. A test first puts its entries in the shared worksheet, then Run
 * accepts them with Enter and returns the result screen as it stood at the wait for "Y". Many
 * expected values can be followed by hand from the rows above them: table altitude plus
 * corrections gives Hc, and Hc less Ho gives the intercept. Another path calls Reduce and
 * PrintSightResults directly and has to give the same rows. The remaining cases cover signs and
 * quadrants at the equator and the meridian, and the stop on overflow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "arithmetic/Stops.h"
#include "console/Console.h"
#include "console/Screen.h"
#include "sight/SightReduction.h"
#include "tests/support/CaseName.h"
#include "tests/support/PublishedScreens.h"
#include "tests/support/SnapshotSession.h"
#include "tests/support/WorkedExampleEntries.h"
#include "worksheet/Worksheet.h"

namespace sextaro {
namespace {

using ::testing::EndsWith;
using testing::EnterExample3;
using testing::EnterExample63;
using testing::kExample3Screen;
using testing::kExample63Screen;
using testing::ReadableRows;
using testing::ScreenRows;
using testing::SnapshotTerminal;
using ::testing::StartsWith;

using Reduce = void (*)(Console&, Worksheet&);

// Holds one worksheet, screen and scripted terminal for each test. Entries have to be set in ws
// before Run, since Enter at a prompt keeps what the worksheet holds. The returned rows count from
// 0, so rows[13] is screen row 14.
class ReductionTest : public ::testing::Test {
 protected:
  // Runs a reduction with Enter at every prompt and returns the 25 rows of
  // its result screen as it stood when "Y" was typed, without trailing blanks,
  // "°" and "~" for the two special characters.
  ScreenRows Run(Reduce reduce, double menuChoice, const std::string& wait = "y") {
    ws.MenuChoice = menuChoice;
    // The keys are queued beforehand because the reduction runs to its end within one call. The
    // wait string comes last, after the Enters for the prompts.
    terminal.Type(std::string(14, '\r') + wait);
    reduce(con, ws);
    // A key left over would mean that the reduction returned before the wait took its "Y".
    EXPECT_EQ(terminal.PendingKeys(), 0u);
    // The live screen is already cleared by now, so the rows have to come from the snapshot.
    return ReadableRows(AtYes());
  }

  // The reduction ends on the "Y" it waits for, its last key taken.
  const Screen& AtYes() const { return terminal.snapshots.back(); }

  static void ExpectScreen(const std::vector<std::string>& rows,
                           const std::vector<std::string>& expected) {
    // Goes through the whole screen, not just the expected rows: a row past the end of a shorter
    // list has to be blank, so stray output below the results fails too.
    for (int row = 1; row <= kScreenRows; ++row) {
      const std::string want = row <= static_cast<int>(expected.size()) ? expected[row - 1] : "";
      EXPECT_EQ(rows[row - 1], want) << "row " << row;
    }
  }

  // A sight at longitude 0, so that the GHA is the LHA.
  void SetSight(double latDeg, double decDeg, double ghaDeg, double ghaMin, double hoDeg,
                double hoMin) {
    // Tests that need other minutes or names change them after this call, which would otherwise
    // reset them.
    ws.LatDeg = latDeg, ws.LatMin = 0, ws.LatName = "N";
    ws.DecDeg = decDeg, ws.DecMin = 0, ws.DecName = "N";
    ws.GhaDeg = ghaDeg, ws.GhaMin = ghaMin;
    ws.LonDeg = 0, ws.LonMin = 0, ws.LonName = "E";
    ws.HoDeg = hoDeg, ws.HoMin = hoMin, ws.HoSign = "+";
  }

  // The order of these members matters: the terminal is built on the screen and the console on
  // both, and members are constructed in the order they are declared.
  Screen screen;
  SnapshotTerminal terminal{screen};
  Console con{screen, terminal};
  Worksheet ws = StartWorksheet();
};

// DR H.A. is 110°11' - 150°44' = -40°33', entered at 41°, which moves the AP longitude to
// -151°11'. Declination 15°22' is entered at 15°30', so the d correction is -0.50 × 8' = -4.0' and
// Hc is 49°33.3' - 4.0' = 49°29.3'. Less Ho, 50°00.0', that leaves -30.7 NM, and a negative
// intercept is Toward. The azimuth correction is 0.6° × 8/30, printed as 0.2°.
TEST_F(ReductionTest, StartValuesByMethodD) {
  const auto rows = Run(ReduceSightD, 2);
  ExpectScreen(rows, {
                         "",
                         " AP Lat =  31°00.0'N     DR Lat =  30°33.0'N",
                         " AP Dec =  15°30.0'N     Dec    =  15°22.0'N",
                         " GHA    = 110°11.0'      Ho     = +50°00.0'",
                         " AP Lon =-151°11.0'W     DR Lon =-150°44.0'W",
                         " AP H.A.=- 41°00.0'E     DR H.A.=- 40°33.0'E",
                         "",
                         " Table Entry: Lat 31°, Dec 15°30', H.A.  41°, SAME NAME",
                         " Table: ~d =-0.50, ~Az = -0.6°, Adjoining Dec 15°00'",
                         "",
                         " Table: Alt.= 49°33.3'                      Az.= 103.0°",
                         " d corr     = -0°04.0'  d dif 0°08.0'  Az corr =   0.2°",
                         "             ---------                          -------",
                         " Hc         = 49°29.3'                      Z  = 103.2° N E",
                         "                                            Zn = 103.2°",
                         "",
                         " Intercept = -30.7 NM Toward, Ho>Hc, Plot LOP from AP Lat and AP Lon",
                         "",
                         " LOP EP: Lat =  30°53.0' N,  Lon = -150°36.1' W",
                         " LOP to body error =   0.0 NM",
                         "",
                         " Verify: Hc =  49°29.3',  Z = 103.1°,  Zn = 103.1°",
                         "",
                         "PRESS 'Y' TO CONTINUE",
                     });
  EXPECT_EQ(AtYes().ScrollCount(), 0u);

  // Back to the menu on a cleared whole screen; Az stays the Az default.
  EXPECT_EQ(screen.RowText(24), std::string(kScreenColumns, ' '));
  // A window left narrowed by the result screen would confine whatever is printed next.
  EXPECT_EQ(screen.WindowTop(), 1);
  EXPECT_EQ(screen.WindowBottom(), kScreenRows);
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
  // The default is the table's azimuth, 103.0° here, not the corrected 103.2°.
  EXPECT_EQ(ws.AzEntry, ws.Table.Az);
}

// The AP keeps the DR longitude, so the 27' between the H.A. of 41°00' and 40°33' is corrected
// instead: 0.84 × 27' = 22.7'. Hc becomes 49°33.3' - 4.0' + 22.7' = 49°52.0', and the intercept
// shrinks from -30.7 to -8.0 NM.
TEST_F(ReductionTest, StartValuesByMethodDT) {
  ExpectScreen(Run(ReduceSightDT, 3),
               {
                   "",
                   " AP Lat =  31°00.0'N     DR Lat =  30°33.0'N",
                   " AP Dec =  15°30.0'N     Dec    =  15°22.0'N",
                   " GHA    = 110°11.0'      Ho     = +50°00.0'",
                   " AP Lon =-150°44.0'W     DR Lon =-150°44.0'W",
                   " AP H.A.=- 41°00.0'E     DR H.A.=- 40°33.0'E",
                   "",
                   " Table Entry: Lat 31°, Dec 15°30', H.A.  41°, SAME NAME",
                   " Table: ~d =-0.50, ~t = 0.84, ~Az = -0.6°, Adjoining Dec 15°00'",
                   "",
                   " Table: Alt.= 49°33.3'                      Az.= 103.0°",
                   " d corr     = -0°04.0'  d dif 0°08.0'  Az corr =   0.2°",
                   " t corr     = +0°22.7'  t dif 0°27.0'           -------",
                   "             ---------                      Z  = 103.2° N E",
                   " Hc         = 49°52.0'                      Zn = 103.2°",
                   "",
                   " Intercept =  -8.0 NM Toward, Ho>Hc, Plot LOP from AP Lat and DR Lon",
                   "",
                   " LOP EP: Lat =  30°58.2' N,  Lon = -150°34.9' W",
                   " LOP to body error =   0.2 NM",
                   "",
                   " Verify: Hc =  49°51.8',  Z = 103.5°,  Zn = 103.5°",
                   "",
                   "PRESS 'Y' TO CONTINUE",
               });
}

// The latitude difference, 31°00' - 30°33' = 27', is corrected as well: 0.22 × 27' = 5.9' raises
// Hc to 49°57.9'. The line is then plotted from the DR position itself. The extra correction row
// makes this the longest of the three screens, with the prompt on row 25.
TEST_F(ReductionTest, StartValuesByMethodDTLFillAllRowsWithoutScrolling) {
  ExpectScreen(Run(ReduceSightDTL, 4),
               {
                   "",
                   " AP Lat =  31°00.0'N     DR Lat =  30°33.0'N",
                   " AP Dec =  15°30.0'N     Dec    =  15°22.0'N",
                   " GHA    = 110°11.0'      Ho     = +50°00.0'",
                   " AP Lon =-150°44.0'W     DR Lon =-150°44.0'W",
                   " AP H.A.=- 41°00.0'E     DR H.A.=- 40°33.0'E",
                   "",
                   " Table Entry: Lat 31°, Dec 15°30', H.A.  41°, SAME NAME",
                   " Table: ~d =-0.50, ~t = 0.84, ~L = 0.22, ~Az = -0.6°, Adjoining Dec 15°00'",
                   "",
                   " Table: Alt.= 49°33.3'                      Az.= 103.0°",
                   " d corr     = -0°04.0'  d dif 0°08.0'  Az corr =   0.2°",
                   " t corr     = +0°22.7'  t dif 0°27.0'           -------",
                   " L corr     = +0°05.9'  L dif 0°27.0'       Z  = 103.2° N E",
                   "             ---------                      Zn = 103.2°",
                   " Hc         = 49°57.9'",
                   "",
                   " Intercept =  -2.1 NM Toward, Ho>Hc, Plot LOP from DR Lat and DR Lon",
                   "",
                   " LOP EP: Lat =  30°32.5' N,  Lon = -150°41.6' W",
                   " LOP to body error =  -0.0 NM",
                   "",
                   " Verify: Hc =  49°58.0',  Z = 103.0°,  Zn = 103.0°",
                   "",
                   "PRESS 'Y' TO CONTINUE",
               });
  // One line more, or a line feed after the prompt, would scroll the top row away.
  EXPECT_EQ(AtYes().ScrollCount(), 0u);
  EXPECT_EQ(AtYes().CursorRow(), kScreenRows);
}

TEST_F(ReductionTest, Example3ByMethodDT) {
  EnterExample3(ws);
  ExpectScreen(Run(ReduceSightDT, 3), kExample3Screen);
}

TEST_F(ReductionTest, Example6_3ByMethodDTL) {
  EnterExample63(ws);
  ExpectScreen(Run(ReduceSightDTL, 4), kExample63Screen);
}

// Without a terminal: the values from the entries as they stand, and the
// result lines printed from them, row for row those of the workflow.
struct WithoutTerminalCase {
  // Becomes part of the test's name, so googletest needs it unique and made of letters, digits and
  // underscores.
  const char* name;
  Reduce reduce;
  Method method;
  void (*enter)(Worksheet&);  // the entries, else the start values
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
void PrintTo(const WithoutTerminalCase& c, std::ostream* os) {
  *os << c.name;
}

// A plain function, so that its address fits the case's enter pointer.
void TurnZCorrectionOff(Worksheet& ws) {
  ws.ZCorrection = "OFF";
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one ReductionTest already has.
class WithoutTerminalTest : public ReductionTest,
                            public ::testing::WithParamInterface<WithoutTerminalCase> {};

TEST_P(WithoutTerminalTest, ReduceAndPrintSightResultsGiveTheWorkflowsScreen) {
  const WithoutTerminalCase& c = GetParam();
  if (c.enter) c.enter(ws);
  // Copied before the run, because the workflow writes to ws. The direct path thus starts from the
  // same entries and takes nothing from the workflow's results.
  Worksheet alone = ws;
  const auto workflowRows = Run(c.reduce, 2);

  const SightEntries entries = SightEntriesOf(alone);
  // The qualification is needed: within this unnamed namespace, plain Reduce is the function
  // pointer type declared above and hides the function.
  const SightReduction sr = sextaro::Reduce(entries, c.method, CorrectsZ(alone));
  Screen out;
  PrintSightResults(out, sr, entries, c.method);
  const ScreenRows rows = ReadableRows(out);
  // The workflow adds a blank line and the wait for "Y" after the check.
  const int verifyRow = out.CursorRow() - 1;
  // The cursor rests on the row below the last one printed, so the row before it has to be the
  // check. If it is not, the row count used below is meaningless and the test stops.
  ASSERT_THAT(rows[verifyRow - 1], StartsWith(" Verify: Hc ="));
  for (int row = 1; row <= verifyRow; ++row) {
    EXPECT_EQ(rows[row - 1], workflowRows[row - 1]) << "row " << row;
  }
  // Index verifyRow + 1 is screen row verifyRow + 2, past the blank line: by method D the check is
  // on row 22 and the prompt on row 24.
  EXPECT_EQ(workflowRows[verifyRow + 1], "PRESS 'Y' TO CONTINUE");
  EXPECT_EQ(sr.Table.Az, ws.AzEntry);
  EXPECT_EQ(sr.Table.Alt, ws.Table.Alt);
}

INSTANTIATE_TEST_SUITE_P(
    ReductionTest, WithoutTerminalTest,
    ::testing::Values(
        WithoutTerminalCase{"StartValuesD", ReduceSightD, Method::D, nullptr},
        WithoutTerminalCase{"StartValuesDTL", ReduceSightDTL, Method::DTL, nullptr},
        WithoutTerminalCase{"Example3DT", ReduceSightDT, Method::DT, EnterExample3},
        WithoutTerminalCase{"Example6_3DTL", ReduceSightDTL, Method::DTL, EnterExample63},
        WithoutTerminalCase{"ZCorrectionOffDT", ReduceSightDT, Method::DT, TurnZCorrectionOff}),
    [](const auto& test) { return std::string(test.param.name); });

// The worksheet keeps the table entry of the last reduction, as Reduce gives
// it for the entries the workflow leaves, for the workflows after it.
TEST_F(ReductionTest, TheWorksheetKeepsTheTableEntryOfReduce) {
  // Uses entries other than the start values, so a table entry left as StartWorksheet made it
  // would show.
  EnterExample63(ws);
  Run(ReduceSightDTL, 4);
  const SightReduction sr = sextaro::Reduce(SightEntriesOf(ws), Method::DTL, true);
  // Flattens the working values and the table entry into one list, so a single comparison covers
  // them. A field added to either type is not compared until it is listed here.
  const auto fields = [](const WorkingValues& w, const TableEntry& t) {
    return std::vector<double>{w.WorkLat,      w.WorkDec,   w.ExactDec, w.TabDec, w.AdjDec,
                               w.DecIncrement, w.WorkHa,    w.ExactHa,  t.Alt,    t.AltExactHa,
                               t.AltExactDec,  t.Az,        t.DeltaD,   t.DeltaT, t.AdjAlt,
                               t.AdjAz,        t.AdjDeltaD, t.AdjDeltaT};
  };
  // Compared without a tolerance: the stored numbers have to be the very ones Reduce gives, not
  // merely close to them.
  EXPECT_EQ(fields(ws.Working, ws.Table), fields(sr.Working, sr.Table));
  EXPECT_EQ(ws.AzEntry, sr.Table.Az);
}

// Only the azimuth changes from the start values' screen: the correction prints as 0.0° and Z
// stays at the table's 103.0° instead of 103.2°, while Hc is still 49°29.3'.
TEST_F(ReductionTest, ZCorrectionOffLeavesTheTabulatedZ) {
  ws.ZCorrection = "OFF";
  const auto rows = Run(ReduceSightD, 2);
  EXPECT_EQ(rows[11], " d corr     = -0°04.0'  d dif 0°08.0'  Az corr =   0.0°");
  EXPECT_EQ(rows[13], " Hc         = 49°29.3'                      Z  = 103.0° N E");
  EXPECT_EQ(rows[14], "                                            Zn = 103.0°");
}

TEST_F(ReductionTest, HoEqualToHcIsAway) {
  // 30 N, 15°00' N, LHA 30: no d increment, so Hc is the table's 58°38.0'.
  SetSight(30, 15, 30, 0, 58, 38);
  const auto rows = Run(ReduceSightD, 2);
  EXPECT_EQ(rows[13], " Hc         = 58°38.0'                      Z  = 111.9° N W");
  // A zero intercept is worded like a positive one, so the tie reads Away and Ho<Hc.
  EXPECT_EQ(rows[16], " Intercept =   0.0 NM Away, Ho<Hc, Plot LOP from AP Lat and AP Lon");
}

TEST_F(ReductionTest, ApOnTheEquatorTakesZnByTheDeclinationName) {
  // AP latitude 0, declination south, body west: 180 + Z, not 360 - Z.
  SetSight(0, 15, 30, 0, 56, 46);
  // 0°10' N rounds to an AP latitude of 0° but keeps its name, which is why the southern
  // declination is still CONTRARY NAME.
  ws.LatMin = 10;
  ws.DecName = "S";
  const auto rows = Run(ReduceSightD, 2);
  EXPECT_EQ(rows[7], " Table Entry: Lat  0°, Dec 15°00', H.A.  30°, CONTRARY NAME");
  EXPECT_EQ(rows[13], " Hc         = 56°46.4'                      Z  =  61.8° N W");
  // The two rows meet from opposite sides: 180° + 61.8° = 241.8° here, and 360° - 118.2° = 241.8°
  // in the check.
  EXPECT_EQ(rows[14], "                                            Zn = 241.8°");
  // The check turns Z from the latitude's side but finds the same Zn.
  EXPECT_EQ(rows[21], " Verify: Hc =  56°46.4',  Z = 118.2°,  Zn = 241.8°");
}

struct HourAngleCase {
  const char* name;
  double latDeg, decDeg, ghaDeg, ghaMin;
  const char* haRow;
  const char* correctionRow;  // up to column 44
  // The end of row 15, whose left part holds Hc.
  const char* znRow;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const HourAngleCase& c, std::ostream* os) {
  *os << c.name;
}

class HourAngleTest : public ReductionTest, public ::testing::WithParamInterface<HourAngleCase> {};

TEST_P(HourAngleTest, TableEnteredAtTheWholeDegreeZnOnTheExactOne) {
  const HourAngleCase& c = GetParam();
  // The Ho of 20° is only a filler: none of the three rows compared depends on it.
  SetSight(c.latDeg, c.decDeg, c.ghaDeg, c.ghaMin, 20, 0);
  const auto rows = Run(ReduceSightDT, 3);
  EXPECT_EQ(rows[5], c.haRow);
  EXPECT_THAT(rows[12], StartsWith(c.correctionRow));
  EXPECT_THAT(rows[14], EndsWith(c.znRow));
}

// 180°18' is past 180°, so the exact angle is 360° - 180°18' = 179°42' east, though the table is
// entered at 180° west. 359°36' is 0°24' east and is entered at 0°. For the whole degree the body
// is west, and Zn is 360° - 111.9° = 248.1°.
INSTANTIATE_TEST_SUITE_P(
    ReductionTest, HourAngleTest,
    ::testing::Values(
        // A whole-degree LHA: no t difference, a zero correction with "+".
        HourAngleCase{"WholeDegree", 30, 15, 30, 0, " AP H.A.=+ 30°00.0'W     DR H.A.=+ 30°00.0'W",
                      " t corr     = +0°00.0'  t dif 0°00.0'", " Zn = 248.1°"},
        // Entered at 180 west, while the exact LHA is east: Zn = Z (0.0), not 360 - Z.
        HourAngleCase{"Lha180_3", 75, 20, 180, 18, " AP H.A.=+180°00.0'W     DR H.A.=-179°42.0'E",
                      " t corr     = +0°00.0'  t dif 0°18.0'", " Zn =   0.0°"},
        HourAngleCase{"Lha359_6", 75, 20, 359, 36, " AP H.A.=-  0°00.0'E     DR H.A.=-  0°24.0'E",
                      " t corr     = +0°00.0'  t dif 0°24.0'", " Zn = 180.0°"}),
    testing::CaseName());

struct LatitudeCase {
  const char* name;
  bool example3;  // else the start values
  double latDeg, latMin;
  // Five characters with the sign's column included, so a positive value starts with a blank.
  const char* deltaL;
  const char* correctionRow;  // up to column 44
};

void PrintTo(const LatitudeCase& c, std::ostream* os) {
  *os << c.name;
}

class LatitudeTest : public ReductionTest, public ::testing::WithParamInterface<LatitudeCase> {};

// Only the degrees and minutes of the latitude are replaced. Its name and the other entries stay
// those of the example or the start values, and they decide Z and so the sign of ~L.
TEST_P(LatitudeTest, DeltaLSignedByZAndTheLatitudeMagnitudes) {
  const LatitudeCase& c = GetParam();
  if (c.example3) EnterExample3(ws);
  ws.LatDeg = c.latDeg;
  ws.LatMin = c.latMin;
  const auto rows = Run(ReduceSightDTL, 4);
  EXPECT_THAT(rows[8], ::testing::HasSubstr(std::string(", ~L =") + c.deltaL + ", "));
  EXPECT_THAT(rows[13], StartsWith(c.correctionRow));
}

// In the first case the correction is 0.17 × 12' = 2.0'. In the other two the DR lies on the AP
// latitude, so only the sign of ~L tells the rules apart.
INSTANTIATE_TEST_SUITE_P(
    ReductionTest, LatitudeTest,
    ::testing::Values(
        // Z 80 (90 or less), south DR farther from the equator than the AP.
        LatitudeCase{"ZBelow90DrFarther", true, 39, 12, " 0.17",
                     " L corr     = +0°02.0'  L dif 0°12.0'"},
        // The same on the AP latitude: negative, and a zero correction with "+".
        LatitudeCase{"ZBelow90DrOnAp", true, 39, 0, "-0.17",
                     " L corr     = +0°00.0'  L dif 0°00.0'"},
        // Z 103 (above 90) on the AP latitude: positive.
        LatitudeCase{"ZAbove90DrOnAp", false, 31, 0, " 0.22",
                     " L corr     = +0°00.0'  L dif 0°00.0'"}),
    testing::CaseName());

// Minutes of arc in a printed "47°05.6'" (the sign, if any, before it).
double ArcMinutes(const std::string& text) {
  const std::size_t degree = text.find("°");
  // Takes the two characters before the first degree sign, so the text has to contain one with at
  // least that many in front. A one-digit value with a leading blank works too, as stod skips
  // blanks.
  const double deg = std::stod(text.substr(degree - 2, 2));
  // The sign's length is measured because it can take more than one byte. Four characters follow
  // as minutes, so "47°05.6'" gives 47 × 60 + 5.6 = 2825.6.
  return deg * 60 + std::stod(text.substr(degree + std::string("°").size(), 4));
}

struct EquatorCase {
  const char* name;
  const char* latName;
  const char* decName;
  const char* deltaL;
  const char* correctionRow;  // up to column 44
};

void PrintTo(const EquatorCase& c, std::ostream* os) {
  *os << c.name;
}

class EquatorTest : public ReductionTest, public ::testing::WithParamInterface<EquatorCase> {};

// The AP on the equator, the DR 0°20' from it: Hc agrees with the direct check
// on either side, whether the DR's name is the declination's or not.
TEST_P(EquatorTest, HcAgreesWithTheVerifyLine) {
  const EquatorCase& c = GetParam();
  // 0°20' rounds to an AP latitude of 0°, leaving the whole 20' to the L correction. The GHA and
  // longitude stay at the start values.
  ws.LatDeg = 0, ws.LatMin = 20, ws.LatName = c.latName;
  ws.DecDeg = 15, ws.DecMin = 0, ws.DecName = c.decName;
  const auto rows = Run(ReduceSightDTL, 4);
  EXPECT_THAT(rows[8], ::testing::HasSubstr(std::string(", ~L =") + c.deltaL + ", "));
  EXPECT_THAT(rows[13], StartsWith(c.correctionRow));
  // Both rows have to be the right ones before ArcMinutes reads them, since it throws on text
  // without a degree sign.
  ASSERT_THAT(rows[15], StartsWith(" Hc         ="));
  ASSERT_THAT(rows[22], StartsWith(" Verify: Hc ="));
  // The cut keeps the check's Hc and drops its Z and Zn. The 0.3' allows for the difference
  // between a table altitude with separate corrections and a direct calculation.
  EXPECT_LE(std::fabs(ArcMinutes(rows[15]) - ArcMinutes(rows[22].substr(0, 24))), 0.3)
      << rows[15] << "\n"
      << rows[22];
}

// The size is the same in all four, 0.38 × 20' = 7.6'. The sign follows the names: plus when the
// DR latitude and the declination share one, minus when they differ.
INSTANTIATE_TEST_SUITE_P(
    ReductionTest, EquatorTest,
    ::testing::Values(
        // DR south of the AP, the body north: the DR is farther from it.
        EquatorCase{"SouthDrNorthDec", "S", "N", "-0.38", " L corr     = -0°07.6'  L dif 0°20.0'"},
        EquatorCase{"NorthDrSouthDec", "N", "S", "-0.38", " L corr     = -0°07.6'  L dif 0°20.0'"},
        EquatorCase{"NorthDrNorthDec", "N", "N", " 0.38", " L corr     = +0°07.6'  L dif 0°20.0'"},
        EquatorCase{"SouthDrSouthDec", "S", "S", " 0.38", " L corr     = +0°07.6'  L dif 0°20.0'"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ReductionTest, OnlyYContinues) {
  // Enter and "n" have to be passed over at the wait, and the capital "Y" accepted; the other
  // tests end with a small one.
  const auto rows = Run(ReduceSightD, 2, "\rnY");
  EXPECT_EQ(rows[23], "PRESS 'Y' TO CONTINUE");
  // The prompt's row is blank on the live screen, so the "Y" did end the wait.
  EXPECT_EQ(screen.RowText(24), std::string(kScreenColumns, ' '));
}

TEST_F(ReductionTest, AnInterceptBeyondTheDoubleRangeStopsWithOverflow) {
  ws.MenuChoice = 2;
  // Still a finite double, below the limit of about 1.8e308, but sixty times as much, the
  // intercept in nautical miles, is beyond it.
  ws.HoDeg = 1.5e308;
  // Typed here rather than through Run, which expects a normal return and a snapshot at "Y". No
  // "y" is queued because the wait is never reached.
  terminal.Type(std::string(14, '\r'));
  try {
    ReduceSightD(con, ws);
    // Without this, a reduction that returned normally would pass the test unnoticed.
    FAIL() << "expected the fatal stop";
  } catch (const FatalError& stop) {
    EXPECT_EQ(stop.Message, "Overflow");
  }
  // Stopped at the intercept itself, before any number was printed.
  EXPECT_EQ(screen.RowText(17).substr(0, 13), " Intercept = ");
  // The label is printed before the stop, so the rest of its row has to be blank; a number there
  // would mean the overflow was caught too late.
  EXPECT_EQ(screen.RowText(17).substr(12), std::string(kScreenColumns - 12, ' '));
}

}  // namespace
}  // namespace sextaro
