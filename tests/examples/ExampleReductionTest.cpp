// Every worked example loaded and reduced by its method with Enter at every
// prompt, the printed result screen compared with values worked out apart
// from the program (independent_values.py in this folder regenerates them).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "examples/ExampleTable.h"
#include "examples/Examples.h"
#include "sight/SightReduction.h"
#include "tests/support/PublishedScreens.h"
#include "tests/support/SnapshotSession.h"

namespace sextaro::testing {
namespace {

// The sight entry asks fourteen questions; then "y" ends the result screen.
const std::string kEnterEverywhere = std::string(14, '\r') + "y";

// Runs the reduction that the example's menu line names, as the main menu
// would after the user chose it.
void Reduce(SnapshotSession& s, Method method) {
  switch (method) {
    case Method::D:
      ReduceSightD(s.con, s.ws);
      break;
    case Method::DT:
      ReduceSightDT(s.con, s.ws);
      break;
    case Method::DTL:
      ReduceSightDTL(s.con, s.ws);
      break;
  }
}

void ReduceExample(SnapshotSession& s, int number) {
  LoadExample(s.ws, number);
  s.terminal.Type(kEnterEverywhere);
  Reduce(s, kExampleTable[number - 1].Method);
}

// The main result lines by screen row: table entry, Hc, Z, Zn, intercept, EP,
// error against the body and the direct check.
struct ExampleRows {
  int number;
  std::map<int, std::string> rows;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ExampleRows& c, std::ostream* os) {
  *os << "example " << c.number;
}

// clang-format off
const ExampleRows kIndependentRows[] = {
    {1, {
      {8, " Table Entry: Lat 37°, Dec  3°30', H.A.  53°, SAME NAME"},
      {14, " Hc         = 30°56.8'                      Z  = 111.6° N E"},
      {15, "                                            Zn = 111.6°"},
      {17, " Intercept = -23.3 NM Toward, Ho>Hc, Plot LOP from AP Lat and AP Lon"},
      {19, " LOP EP: Lat =  36°51.4' N,  Lon = - 74°15.7' W"},
      {20, " LOP to body error =   0.0 NM"},
      {22, " Verify: Hc =  30°56.7',  Z = 111.6°,  Zn = 111.6°"},
    }},
    {2, {
      {8, " Table Entry: Lat 30°, Dec  4°30', H.A.  22°, SAME NAME"},
      {14, " Hc         = 57°04.4'                      Z  = 136.6° N W"},
      {15, "                                            Zn = 223.4°"},
      {17, " Intercept = -16.5 NM Toward, Ho>Hc, Plot LOP from AP Lat and AP Lon"},
      {19, " LOP EP: Lat =  29°48.0' N,  Lon = - 15°11.3' W"},
      {20, " LOP to body error =  -0.1 NM"},
      {22, " Verify: Hc =  57°04.5',  Z = 136.6°,  Zn = 223.4°"},
    }},
    {3, {
      {8, " Table Entry: Lat 30°, Dec 56°30', H.A.  26°, SAME NAME"},
      {14, " Hc         = 57°57.0'                      Z  =  27.2° N W"},
      {15, "                                            Zn = 332.8°"},
      {17, " Intercept =   7.7 NM Away, Ho<Hc, Plot LOP from AP Lat and AP Lon"},
      {19, " LOP EP: Lat =  29°53.2' N,  Lon = - 15°28.1' W"},
      {20, " LOP to body error =  -0.0 NM"},
      {22, " Verify: Hc =  57°57.0',  Z =  27.2°,  Zn = 332.8°"},
    }},
    {4, {
      {8, " Table Entry: Lat 30°, Dec 22°30', H.A.  76°, SAME NAME"},
      {14, " Hc         = 22°42.7'                      Z  =  76.0° N E"},
      {15, "                                            Zn =  76.0°"},
      {17, " Intercept =  26.0 NM Away, Ho<Hc, Plot LOP from AP Lat and AP Lon"},
      {19, " LOP EP: Lat =  29°53.7' N,  Lon = - 15°17.7' W"},
      {20, " LOP to body error =  -0.0 NM"},
      {22, " Verify: Hc =  22°42.7',  Z =  76.1°,  Zn =  76.1°"},
    }},
    {6, {
      {8, " Table Entry: Lat 37°, Dec 46°00', H.A.  96°, SAME NAME"},
      {14, "             ---------                      Z  =  48.2° N E"},
      {15, " Hc         = 22°09.4'                      Zn =  48.2°"},
      {17, " Intercept =  17.5 NM Away, Ho<Hc, Plot LOP from AP Lat and DR Lon"},
      {19, " LOP EP: Lat =  36°48.3' N,  Lon =  175°10.6' E"},
      {20, " LOP to body error =  -0.1 NM"},
      {22, " Verify: Hc =  22°09.5',  Z =  48.3°,  Zn =  48.3°"},
    }},
    {7, {
      {8, " Table Entry: Lat 37°, Dec 30°00', H.A.   1°, CONTRARY NAME"},
      {14, "             ---------                      Z  = 179.1° N E"},
      {15, " Hc         = 23°11.1'                      Zn = 179.1°"},
      {17, " Intercept = -10.8 NM Toward, Ho>Hc, Plot LOP from AP Lat and DR Lon"},
      {19, " LOP EP: Lat =  36°49.2' N,  Lon =  175°27.2' E"},
      {20, " LOP to body error =   0.0 NM"},
      {22, " Verify: Hc =  23°11.1',  Z = 179.2°,  Zn = 179.2°"},
    }},
    {8, {
      {8, " Table Entry: Lat 37°, Dec 38°30', H.A.  64°, SAME NAME"},
      {14, "             ---------                      Z  =  67.2° N W"},
      {15, " Hc         = 40°19.4'                      Zn = 292.8°"},
      {17, " Intercept =  -8.5 NM Toward, Ho>Hc, Plot LOP from AP Lat and DR Lon"},
      {19, " LOP EP: Lat =  37°03.3' N,  Lon =  175°17.2' E"},
      {20, " LOP to body error =  -0.0 NM"},
      {22, " Verify: Hc =  40°19.4',  Z =  67.1°,  Zn = 292.9°"},
    }},
    {9, {
      {8, " Table Entry: Lat 33°, Dec 11°00', H.A.   6°, CONTRARY NAME"},
      {14, " L corr     = -0°11.9'  L dif 0°12.0'       Z  = 171.6° N E"},
      {15, "             ---------                      Zn = 171.6°"},
      {16, " Hc         = 45°23.8'"},
      {18, " Intercept =   7.5 NM Away, Ho<Hc, Plot LOP from DR Lat and DR Lon"},
      {20, " LOP EP: Lat =  33°19.4' N,  Lon = - 27°43.3' W"},
      {21, " LOP to body error =   0.4 NM"},
      {23, " Verify: Hc =  45°23.3',  Z = 172.2°,  Zn = 172.2°"},
    }},
    {10, {
      {8, " Table Entry: Lat 37°, Dec 30°00', H.A.  46°, SAME NAME"},
      {14, " L corr     = +0°01.7'  L dif 0°28.0'       Z  =  86.9° S E"},
      {15, "             ---------                      Zn =  93.1°"},
      {16, " Hc         = 51°11.3'"},
      {18, " Intercept =  23.9 NM Away, Ho<Hc, Plot LOP from DR Lat and DR Lon"},
      {20, " LOP EP: Lat = -37°26.7' S,  Lon =  132°04.9' E"},
      {21, " LOP to body error =   0.2 NM"},
      {23, " Verify: Hc =  51°11.2',  Z =  87.3°,  Zn =  92.7°"},
    }},
    {11, {
      {8, " Table Entry: Lat 37°, Dec 60°30', H.A.  79°, SAME NAME"},
      {14, " L corr     = +0°22.4'  L dif 0°28.0'       Z  =  36.9° S W"},
      {15, "             ---------                      Zn = 216.9°"},
      {16, " Hc         = 37°17.8'"},
      {18, " Intercept =  -8.5 NM Toward, Ho>Hc, Plot LOP from DR Lat and DR Lon"},
      {20, " LOP EP: Lat = -37°34.8' S,  Lon =  132°28.6' E"},
      {21, " LOP to body error =  -0.0 NM"},
      {23, " Verify: Hc =  37°17.9',  Z =  37.1°,  Zn = 217.1°"},
    }},
};
// clang-format on

class ExampleReduction : public ::testing::TestWithParam<ExampleRows> {};

TEST_P(ExampleReduction, MainResultLinesMatchIndependentValues) {
  const ExampleRows& expected = GetParam();
  SnapshotSession s;
  ReduceExample(s, expected.number);
  for (const auto& [row, text] : expected.rows) {
    EXPECT_EQ(s.LastRow(row), text) << "row " << row;
  }
  EXPECT_EQ(s.terminal.PendingKeys(), 0u);
  EXPECT_TRUE(s.ScreenIsBlank());
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleReduction, ::testing::ValuesIn(kIndependentRows),
                         [](const auto& paramInfo) {
                           return "Example" + std::to_string(paramInfo.param.number);
                         });

// Example 2-2: the d correction 0.70 x 9.5' is 6.65' within rounding. Evaluated
// with a 64-bit significand it stays just below the half and rounds to 6.6',
// so Hc is 57°57.0' (in plain double arithmetic it would round to 6.7').
TEST(ExampleReduction, Example22RoundsTheHalfMinuteCorrectionDown) {
  SnapshotSession s;
  ReduceExample(s, 3);
  EXPECT_THAT(s.LastRow(12), ::testing::StartsWith(" d corr     = +0°06.6'"));
}

// "EXAMPLE 3" from the examples table gives its published screen.
TEST(ExampleReduction, Example3FullScreen) {
  SnapshotSession s;
  ReduceExample(s, 5);
  EXPECT_EQ(s.Last(), kExample3Screen);
  EXPECT_EQ(s.terminal.PendingKeys(), 0u);
}

// "EXAMPLE 6-3" from the examples table gives its published screen.
TEST(ExampleReduction, Example63FullScreen) {
  SnapshotSession s;
  ReduceExample(s, 12);
  EXPECT_EQ(s.Last(), kExample63Screen);
  EXPECT_EQ(s.terminal.PendingKeys(), 0u);
}

// Through the examples menu: Enter loads example 1, whose entries the sight
// entry then offers, minutes in the number form of the prompts.
TEST(ExampleReduction, MenuLoadsExampleOneForTheSightEntry) {
  SnapshotSession s;
  s.terminal.Type("\r");
  ExamplesMenu(s.con, s.ws);
  s.terminal.Type(kEnterEverywhere);
  Reduce(s, Method::D);

  const ScreenRows entry = s.At(14);  // at the last Enter of the entry
  EXPECT_EQ(entry[1], "ENTER DR LATITUDE (DEG)  [ 36 ] ?");
  EXPECT_EQ(entry[2], "ENTER DR LATITUDE (MIN)  [ 54 ] ?");
  EXPECT_EQ(entry[3], "ENTER DR LATITUDE NAME (N/S)  [ N ] ?");
  EXPECT_EQ(entry[5], "ENTER DECLINATION (DEG)  [ 3 ] ?");
  EXPECT_EQ(entry[6], "ENTER DECLINATION (MIN)  [ 16.5 ] ?");
  EXPECT_EQ(entry[7], "ENTER DECLINATION NAME (N/S)  [ N ] ?");
  EXPECT_EQ(entry[9], "ENTER Ho (DEG)  [ 31 ] ?");
  EXPECT_EQ(entry[10], "ENTER Ho (MIN)  [ 20.1 ] ?");
  EXPECT_EQ(entry[11], "ENTER Ho SIGN (+/-)  [ + ] ?");
  EXPECT_EQ(entry[14], "ENTER GHA (DEG)  [ 21 ] ?");
  EXPECT_EQ(entry[15], "ENTER GHA (MIN)  [ 42.8 ] ?");
  EXPECT_EQ(entry[17], "ENTER DR LONGITUDE (DEG)  [ 74 ] ?");
  EXPECT_EQ(entry[18], "ENTER DR LONGITUDE (MIN)  [ 35 ] ?");
  EXPECT_EQ(entry[19], "ENTER DR LONGITUDE NAME (W/E)  [ W ] ?");
  EXPECT_EQ(s.LastRow(8), " Table Entry: Lat 37°, Dec  3°30', H.A.  53°, SAME NAME");
}

}  // namespace
}  // namespace sextaro::testing
