#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console/Screen.h"
#include "navmath/TypedEntry.h"
#include "starid/IdentifyStar.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScreenText.h"
#include "tests/support/SnapshotSession.h"

namespace sextaro::testing {
namespace {

// Keys for the eight questions of the Az branch; an empty answer is Enter.
std::string AzAnswers(const std::string& latDeg, const std::string& latMin,
                      const std::string& latName, const std::string& altDeg,
                      const std::string& altMin, const std::string& az, const std::string& azName) {
  std::string keys;
  for (const std::string& answer :
       {latDeg, latMin, latName, altDeg, altMin, std::string("1"), az, azName}) {
    keys += answer + "\r";
  }
  return keys;
}

TEST(IdentifyStar, StartValuesWithEnterEverywhere) {
  SnapshotSession s;
  s.terminal.Type(std::string(8, '\r') + "y");
  IdentifyStar(s.con, s.ws);

  const std::vector<std::string> expected = {
      "",
      "ENTER LATITUDE (DEG)  [ 30 ] ?",
      "ENTER LATITUDE (MIN)  [ 33 ] ?",
      "ENTER LATITUDE NAME (N/S)  [ N ] ?",
      "",
      "ENTER ALTITUDE (DEG)  [ 50 ] ?",
      "ENTER ALTITUDE (MIN)  [ 0 ] ?",
      "",
      " 1 = ENTER Az. AZIMUTH",
      " 2 = ENTER Zn AZIMUTH",
      "",
      " ENTER CHOICE  [ 1 ] ?",
      "",
      "ENTER Az. AZIMUTH (0-180 DEG)  [ 24 ] ?",
      "",
      "ENTER Az. SIGN (E/W)  [ W ] ?",
      "",
      "Dec. =  63°31' N,  Dec. Name Same as Lat. Name",
      "",
      "H.A. =  35.9° W",
      "",
      "LHA =   35.9°",
      "",
      "PRESS 'Y' TO CONTINUE",
      "",
  };
  EXPECT_EQ(s.Last(), expected);

  // Back to the menu on a cleared whole screen, every key taken.
  EXPECT_TRUE(s.ScreenIsBlank());
  EXPECT_EQ(s.screen.WindowTop(), 1);
  EXPECT_EQ(s.screen.WindowBottom(), 25);
  EXPECT_EQ(s.terminal.PendingKeys(), 0u);

  // The working values hold the triangle as it was solved.
  EXPECT_DOUBLE_EQ(s.ws.Working.WorkLat, 30.55);
  EXPECT_EQ(s.ws.Working.WorkDec, 50);
  EXPECT_NEAR(s.ws.Working.WorkHa, 35.8956, 1e-4);  // the LHA
  EXPECT_NEAR(s.ws.Table.Alt, 63.51, 0.01);         // the declination, signed
  EXPECT_EQ(s.ws.ZnEntry, 24);                      // the Az entry becomes the Zn default
}

struct AzCase {
  const char* name;
  std::string keys;
  const char* decLine;
  const char* haLine;
  const char* lhaLine;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const AzCase& c, std::ostream* os) {
  *os << c.name;
}

class IdentifyStarAz : public ::testing::TestWithParam<AzCase> {};

TEST_P(IdentifyStarAz, PrintsDeclinationHourAngleAndLha) {
  const AzCase& c = GetParam();
  SnapshotSession s;
  s.terminal.Type(c.keys + "y");
  IdentifyStar(s.con, s.ws);
  EXPECT_EQ(s.LastRow(18), c.decLine);
  EXPECT_EQ(s.LastRow(20), c.haLine);
  EXPECT_EQ(s.LastRow(22), c.lhaLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdentifyStarAz,
    ::testing::Values(AzCase{"ContraryDeclination", AzAnswers("40", "0", "", "30", "0", "150", ""),
                             "Dec. =  14°40' S,  Dec. Name Contrary to Lat. Name",
                             "H.A. =  26.6° W", "LHA =   26.6°"},
                      AzCase{"EastAzimuth", AzAnswers("", "", "", "", "", "", "E"),
                             "Dec. =  63°31' N,  Dec. Name Same as Lat. Name", "H.A. =  35.9° E",
                             "LHA =  324.1°"},
                      // Lower-case names are rewritten; a south latitude's contrary name is N.
                      AzCase{"LowerCaseNames", AzAnswers("45", "0", "s", "20", "", "160", "w"),
                             "Dec. =  22°29' N,  Dec. Name Contrary to Lat. Name",
                             "H.A. =  20.4° W", "LHA =   20.4°"},
                      // At the equator the sign of the declination still decides.
                      AzCase{"EquatorContrary", AzAnswers("0", "0", "", "30", "0", "150", "E"),
                             "Dec. =  48°35' S,  Dec. Name Contrary to Lat. Name",
                             "H.A. =  40.9° E", "LHA =  319.1°"},
                      // Negative degrees only give the magnitude. A latitude name other than N
                      // and S makes a contrary declination N; an Az name other than W is East.
                      AzCase{"NegativeDegreesAndOddNames",
                             AzAnswers("-40", "0", "X", "-30", "", "-150", "Q"),
                             "Dec. =  14°40' N,  Dec. Name Contrary to Lat. Name",
                             "H.A. =  26.6° Q", "LHA =  333.4°"}),
    testing::CaseName());

TEST(IdentifyStar, NamesAreRewrittenInTheWorksheet) {
  SnapshotSession s;
  s.terminal.Type(AzAnswers("", "", "s", "", "", "33", "e") + "y");
  IdentifyStar(s.con, s.ws);
  EXPECT_EQ(s.ws.LatName, "S");
  EXPECT_EQ(s.ws.AzName, "E");
  EXPECT_EQ(s.ws.AzEntry, 33);
  EXPECT_EQ(s.ws.ZnEntry, 33);
}

struct ZnCase {
  const char* latName;
  const char* zn;
  double az;
  const char* azName;
};

void PrintTo(const ZnCase& c, std::ostream* os) {
  *os << c.latName << " Zn " << c.zn;
}

class IdentifyStarZn : public ::testing::TestWithParam<ZnCase> {};

TEST_P(IdentifyStarZn, ConvertsTrueAzimuthByLatitudeName) {
  const ZnCase& c = GetParam();
  SnapshotSession s;  // AzEntry starts at 24
  s.terminal.Type(std::string("\r\r") + c.latName + "\r\r\r2\r" + c.zn + "\ry");
  IdentifyStar(s.con, s.ws);
  EXPECT_EQ(s.LastRow(14), std::string("ENTER Zn AZIMUTH (0-360 DEG)  [ 24 ] ? ") + c.zn);
  EXPECT_DOUBLE_EQ(s.ws.AzEntry, c.az);
  EXPECT_EQ(s.ws.AzName, c.azName);
  EXPECT_EQ(s.LastRow(16).substr(0, 4), "Dec.");  // no sign question
  EXPECT_EQ(s.LastRow(18).back(), c.azName[0]);   // "H.A. = ... W"
}

INSTANTIATE_TEST_SUITE_P(Table, IdentifyStarZn,
                         ::testing::Values(ZnCase{"N", "200", 160, "W"},
                                           ZnCase{"N", "100", 100, "E"},
                                           ZnCase{"S", "200", 20, "W"}, ZnCase{"S", "100", 80, "E"},
                                           ZnCase{"N", "180", 179.99999, "E"},
                                           ZnCase{"S", "180", 0, "E"}, ZnCase{"X", "200", 24, "W"},
                                           ZnCase{"N", "-100", 100, "E"}),
                         [](const auto& paramInfo) {
                           std::string zn = paramInfo.param.zn;
                           if (zn[0] == '-') zn = "Minus" + zn.substr(1);
                           return std::string(paramInfo.param.latName) + "Zn" + zn;
                         });

TEST(IdentifyStar, AzimuthOf180IsKeptAs17999999) {
  SnapshotSession s;
  s.terminal.Type(AzAnswers("", "", "", "", "", "180", "E") + "y");
  IdentifyStar(s.con, s.ws);
  EXPECT_EQ(s.ws.AzEntry, 179.99999);
  EXPECT_EQ(s.LastRow(18), "Dec. =   9°27' S,  Dec. Name Contrary to Lat. Name");
  EXPECT_EQ(s.LastRow(22), "LHA =  360.0°");

  // The next star identification offers it as the default.
  s.terminal.Type(std::string(8, '\r') + "y");
  IdentifyStar(s.con, s.ws);
  EXPECT_EQ(s.LastRow(14), "ENTER Az. AZIMUTH (0-180 DEG)  [ 179.99999 ] ?");
}

TEST(IdentifyStar, ChoiceOutsideOneToTwoAsksAgain) {
  SnapshotSession s;
  s.terminal.Type(std::string(5, '\r') + "0\r3\r1.5\r" + "\ry");
  IdentifyStar(s.con, s.ws);
  // Three passes of the option lines, each offering the last choice typed. The
  // two extra passes make the result lines scroll the screen up by seven rows.
  EXPECT_EQ(s.LastRow(5), " ENTER CHOICE  [ 1 ] ? 0");
  EXPECT_EQ(s.LastRow(6), "");
  EXPECT_EQ(s.LastRow(7), " 1 = ENTER Az. AZIMUTH");
  EXPECT_EQ(s.LastRow(8), " 2 = ENTER Zn AZIMUTH");
  EXPECT_EQ(s.LastRow(10), " ENTER CHOICE  [ 0 ] ? 3");
  EXPECT_EQ(s.LastRow(15), " ENTER CHOICE  [ 3 ] ? 1.5");
  // 1.5 is not exactly 1, so the Zn branch follows.
  EXPECT_EQ(s.LastRow(17), "ENTER Zn AZIMUTH (0-360 DEG)  [ 24 ] ?");
  EXPECT_EQ(s.ws.StarIdChoice, 1.5);
}

TEST(IdentifyStar, OnlyYEndsTheWait) {
  SnapshotSession s;
  s.terminal.Type(std::string(8, '\r') + "\rxn Y");
  IdentifyStar(s.con, s.ws);
  EXPECT_EQ(s.LastRow(24), "PRESS 'Y' TO CONTINUE");  // nothing echoed
  EXPECT_EQ(s.terminal.PendingKeys(), 0u);
  EXPECT_TRUE(s.ScreenIsBlank());
}

// Another program's way: the solution from the values and its lines, those of
// the workflow's screen from the empty line before "Dec." on.
TEST(SolveStarIdentification, PrintsTheWorkflowsResultLines) {
  const struct {
    const char* keys;  // the eight or seven questions, then "y"
    double lat, alt, az;
    const char* latName;
    const char* azName;
  } cases[] = {
      {"\r\r\r\r\r\r\r\ry", AngleMagnitude(30, 33), 50, 24, "N", "W"},
      {"\r\rs\r\r\r2\r200\ry", AngleMagnitude(30, 33), 50, AzimuthFromZn(200, "S", 24), "S",
       AzimuthNameOfZn(200)},
      {"\r\r\r\r\r\r180\rE\ry", AngleMagnitude(30, 33), 50, 180, "N", "E"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    SnapshotSession s;
    s.terminal.Type(c.keys);
    IdentifyStar(s.con, s.ws);
    const ScreenRows workflow = s.Last();
    std::size_t dec = 0;  // the "Dec." row, after its empty line
    while (dec < workflow.size() && !workflow[dec].starts_with("Dec.")) ++dec;
    ASSERT_LT(dec, workflow.size());

    Screen out;
    PrintStarIdentification(out, SolveStarIdentification(c.lat, c.latName, c.alt, c.az, c.azName));
    const ScreenRows rows = ReadableRows(out);
    for (int row = 1; row <= 6; ++row) {
      EXPECT_EQ(rows[row - 1], workflow.at(dec - 2 + row)) << "row " << row;
    }
    EXPECT_EQ(out.CursorRow(), 7);
  }
}

}  // namespace
}  // namespace sextaro::testing
