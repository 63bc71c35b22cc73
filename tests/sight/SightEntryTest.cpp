/*
 * Tests the way from typed keys to the values that enter the table. EnterSight reads fourteen
 * answers into the worksheet and returns signed decimal degrees, ChooseAssumedPosition adds the
 * rounded latitude, declination and hour angles, and EnterTable adds the table differences, so the
 * three run in that order. Some tests skip the prompts, build the sight with Sight() and pass the
 * names in a separate Worksheet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "arithmetic/Stops.h"
#include "reduction/AssumedPosition.h"
#include "sight/SightEntry.h"
#include "tests/support/CaseName.h"
#include "tests/support/Session.h"
#include "tests/support/WorkedExampleEntries.h"

namespace sextaro {
namespace {

using testing::Session;

// One Enter for each prompt; an empty line takes the default shown in brackets.
constexpr const char* kEnterAll = "\r\r\r\r\r\r\r\r\r\r\r\r\r\r";

TEST(EnterSight, AsksTheFourteenEntriesInFourGroups) {
  Session s;
  s.terminal.Type(kEnterAll);
  const SightReduction sr = EnterSight(s.con, s.ws);

  // Element 0 is screen row 1. The empty strings are the blank rows between groups, so one added
  // or lost shifts every row after it.
  const char* expected[] = {
      "",
      "ENTER DR LATITUDE (DEG)  [ 30 ] ?",
      "ENTER DR LATITUDE (MIN)  [ 33 ] ?",
      "ENTER DR LATITUDE NAME (N/S)  [ N ] ?",
      "",
      "ENTER DECLINATION (DEG)  [ 15 ] ?",
      "ENTER DECLINATION (MIN)  [ 22 ] ?",
      "ENTER DECLINATION NAME (N/S)  [ N ] ?",
      "",
      "ENTER Ho (DEG)  [ 50 ] ?",
      "ENTER Ho (MIN)  [ 0 ] ?",
      "ENTER Ho SIGN (+/-)  [ + ] ?",
      "",
      " (IF DR LONGITUDE IS 0, THEN LHA CAN BE ENTERED)",
      "ENTER GHA (DEG)  [ 110 ] ?",
      "ENTER GHA (MIN)  [ 11 ] ?",
      "",
      "ENTER DR LONGITUDE (DEG)  [ 150 ] ?",
      "ENTER DR LONGITUDE (MIN)  [ 44 ] ?",
      "ENTER DR LONGITUDE NAME (W/E)  [ W ] ?",
  };
  for (int row = 1; row <= 20; ++row) EXPECT_EQ(s.Row(row), expected[row - 1]) << "row " << row;
  EXPECT_EQ(s.Row(21), "");
  EXPECT_EQ(s.screen.CursorRow(), 21);

  EXPECT_DOUBLE_EQ(sr.DrLat, 30.55);
  EXPECT_DOUBLE_EQ(sr.Dec, 15 + 22.0 / 60);
  EXPECT_DOUBLE_EQ(sr.Ho, 50);
  EXPECT_DOUBLE_EQ(sr.Gha, 110 + 11.0 / 60);
  // West is negative. The LHA is then 110.1833 - 150.7333 = -40.55, and one turn of 360 brings it
  // to 319.45.
  EXPECT_DOUBLE_EQ(sr.DrLon, -(150 + 44.0 / 60));
  EXPECT_DOUBLE_EQ(sr.DrLha, 319.45);
}

struct NamesCase {
  const char* name;
  const char* keys;  // all fourteen entries
  const char* latName;
  const char* decName;
  const char* hoSign;
  const char* lonName;
  double drLat, dec, ho, drLon;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const NamesCase& c, std::ostream* os) {
  *os << c.name;
}

class NamesTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(NamesTest, OnlyTheExpectedLowerCaseLettersAreRewritten) {
  const NamesCase& c = GetParam();
  Session s;
  s.terminal.Type(c.keys);
  const SightReduction sr = EnterSight(s.con, s.ws);
  EXPECT_EQ(s.ws.LatName, c.latName);
  EXPECT_EQ(s.ws.DecName, c.decName);
  EXPECT_EQ(s.ws.HoSign, c.hoSign);
  EXPECT_EQ(s.ws.LonName, c.lonName);
  EXPECT_DOUBLE_EQ(sr.DrLat, c.drLat);
  EXPECT_DOUBLE_EQ(sr.Dec, c.dec);
  EXPECT_DOUBLE_EQ(sr.Ho, c.ho);
  EXPECT_DOUBLE_EQ(sr.DrLon, c.drLon);
}

INSTANTIATE_TEST_SUITE_P(
    EnterSight, NamesTest,
    ::testing::Values(
        // The magnitude is taken of the sum: -30 and 33' give 29.45.
        NamesCase{"LowerCase", "-30\r33\rs\r15\r30\rn\r10\r30\r-\r\r\r20\r15\re\r", "S", "N", "-",
                  "E", -29.45, 15.5, -10.5, 20.25},
        NamesCase{"LowerCaseOther", "\r\rn\r\r\rs\r\r\r+\r\r\r\r\rw\r", "N", "S", "+", "W", 30.55,
                  -(15 + 22.0 / 60), 50, -(150 + 44.0 / 60)},
        // Any other text stays as typed and counts as north, "+" and east.
        NamesCase{"Words", "\r\rSouth\r\r\rS\r\r\rminus\r\r\r\r\rWest\r", "South", "S", "minus",
                  "West", 30.55, -(15 + 22.0 / 60), 50, 150 + 44.0 / 60}),
    testing::CaseName());

// Break strikes at the first Ho prompt, after two groups. The typed "s" is already "S" in the
// worksheet, so names are rewritten as their group ends, not after the last entry.
TEST(EnterSight, EachGroupIsConvertedBeforeTheNextIsAsked) {
  Session s;
  s.terminal.Type("\r\rs\r\r\rn\r");
  s.terminal.Break();
  EXPECT_THROW(EnterSight(s.con, s.ws), BreakStop);
  EXPECT_EQ(s.ws.LatName, "S");
  EXPECT_EQ(s.ws.DecName, "N");
}

struct LhaCase {
  const char* keys;  // GHA and longitude entries
  double drLha;
};

void PrintTo(const LhaCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.keys);
}

class LhaTest : public ::testing::TestWithParam<LhaCase> {};

// Nine Enters take the defaults for latitude, declination and Ho, so a case types just GHA and
// longitude.
TEST_P(LhaTest, GhaPlusLongitudeTurnedOnceAtMost) {
  Session s;
  s.terminal.Type(std::string(9, '\r') + GetParam().keys);
  EXPECT_DOUBLE_EQ(EnterSight(s.con, s.ws).DrLha, GetParam().drLha);
}

// 350 + 20 = 370 loses a turn to give 10, and 10 - 20 = -10 gains one to give 350. A sum of
// exactly 360 stays, and 730 comes down only to 370, since no second turn is taken.
INSTANTIATE_TEST_SUITE_P(EnterSight, LhaTest,
                         ::testing::Values(LhaCase{"350\r0\r20\r0\rE\r", 10},
                                           LhaCase{"10\r0\r20\r0\rW\r", 350},
                                           LhaCase{"340\r0\r20\r0\rE\r", 360},
                                           LhaCase{"730\r0\r0\r0\rE\r", 370}));

// A sight with the worksheet's names, set directly.
SightReduction Sight(double drLat, double dec, double gha, double drLon) {
  // DrLha is the plain sum, with no turn added or taken off as in EnterSight, so callers choose
  // angles that need none.
  SightReduction sr;
  sr.DrLat = drLat;
  sr.Dec = dec;
  sr.Gha = gha;
  sr.DrLon = drLon;
  sr.DrLha = gha + drLon;
  return sr;
}

// Halves go up the number line, as floor(x + 0.5) does: 30.5 becomes 31, but -30.5 becomes -30.
TEST(ChooseAssumedPosition, LatitudeHalvesRoundTowardNorth) {
  Worksheet ws = StartWorksheet();
  SightReduction north = Sight(30.5, 15, 30, 0);
  ChooseAssumedPosition(north, SightEntriesOf(ws), Method::D);
  EXPECT_EQ(north.ApLat, 31);

  ws.LatName = "S";
  SightReduction south = Sight(-30.5, 15, 30, 0);
  ChooseAssumedPosition(south, SightEntriesOf(ws), Method::D);
  EXPECT_EQ(south.ApLat, -30);
}

// LHA 359.7 rounds to 360, and the assumed longitude moves 0.3 east to make up the difference. The
// exact angle is 360 - 359.7 = 0.3 east; the whole one is 360 - 360 = 0 and still carries the
// minus sign and the E.
TEST(ChooseAssumedPosition, MethodDMovesTheApToAWholeDegreeLha) {
  Session s;
  s.terminal.Type(std::string(9, '\r') + "359\r42\r0\r0\rE\r");
  SightReduction sr = EnterSight(s.con, s.ws);
  ChooseAssumedPosition(sr, SightEntriesOf(s.ws), Method::D);
  EXPECT_DOUBLE_EQ(sr.DrLha, 359.7);
  EXPECT_EQ(sr.WorkLha, 360);
  EXPECT_NEAR(sr.ApLon, 0.3, 1e-12);
  EXPECT_EQ(sr.ApLha, 360);  // not reduced to 0
  EXPECT_EQ(sr.Working.WorkHa, 0);
  EXPECT_EQ(sr.WorkHaSign, "-");
  EXPECT_EQ(sr.WorkHaName, "E");
  EXPECT_NEAR(sr.Working.ExactHa, 0.3, 1e-12);
  EXPECT_EQ(sr.ExactHaName, "E");
}

TEST(ChooseAssumedPosition, MethodDTKeepsTheDrLongitude) {
  Worksheet ws = StartWorksheet();
  SightReduction sr = Sight(30.55, 15, 180.3, 0);
  ChooseAssumedPosition(sr, SightEntriesOf(ws), Method::DT);
  EXPECT_EQ(sr.ApLon, 0);
  EXPECT_EQ(sr.ApLha, 180.3);
  EXPECT_EQ(sr.WorkLha, 180);
  EXPECT_EQ(sr.Working.WorkHa, 180);
  EXPECT_EQ(sr.WorkHaSign, "+");
  EXPECT_EQ(sr.WorkHaName, "W");
  EXPECT_DOUBLE_EQ(sr.Working.ExactHa, 179.7);
  EXPECT_EQ(sr.ExactHaSign, "-");
  EXPECT_EQ(sr.ExactHaName, "E");
}

// The south declination loses its sign and is rounded to six decimals. The nearest table value is
// 15.5, and 15 is the neighbour on the other side.
TEST(ChooseAssumedPosition, DeclinationRoundedToTheTable) {
  Worksheet ws = StartWorksheet();
  SightReduction sr = Sight(30.55, -(15 + 22.0 / 60), 110, 0);
  ChooseAssumedPosition(sr, SightEntriesOf(ws), Method::D);
  EXPECT_DOUBLE_EQ(sr.Working.ExactDec, 15.366667);
  EXPECT_EQ(sr.Working.TabDec, 15.5);
  EXPECT_EQ(sr.Working.WorkDec, 15.5);
  EXPECT_EQ(sr.Working.AdjDec, 15);
  // 15.5 degrees less 15 degrees 22' is 8'. The comparison is tight enough to fail on 15.5 -
  // 15.366667, so the increment must not come from the six-decimal value.
  EXPECT_DOUBLE_EQ(sr.Working.DecIncrement, 8.0 / 60);
}

struct NameRelationCase {
  const char* latName;
  const char* decName;
  double drLat;
  bool contrary;
  double workLat;
};

void PrintTo(const NameRelationCase& c, std::ostream* os) {
  *os << c.latName << "/" << c.decName << " " << c.drLat;
}

class NameRelationTest : public ::testing::TestWithParam<NameRelationCase> {};

TEST_P(NameRelationTest, ContraryNameEntersTheTableWithANegativeLatitude) {
  const NameRelationCase& c = GetParam();
  Worksheet ws = StartWorksheet();
  ws.LatName = c.latName;
  ws.DecName = c.decName;
  SightReduction sr = Sight(c.drLat, 15, 30, 0);
  ChooseAssumedPosition(sr, SightEntriesOf(ws), Method::D);
  EXPECT_EQ(sr.ContraryName, c.contrary);
  EXPECT_EQ(sr.Working.WorkLat, c.workLat);
  // -0.0 == 0 holds, so the comparison above cannot see a negative zero; the sign bit shows it.
  EXPECT_FALSE(std::signbit(sr.Working.WorkLat) && sr.Working.WorkLat == 0)
      << "a zero latitude stays zero";
}

// Names are contrary when their texts differ, so "South" against "S" is contrary too and turns 31
// into -31. In the last case 0.2 rounds to 0, where a plain negation would give -0.
INSTANTIATE_TEST_SUITE_P(ChooseAssumedPosition, NameRelationTest,
                         ::testing::Values(NameRelationCase{"N", "N", 30.55, false, 31},
                                           NameRelationCase{"S", "N", -37.47, true, -37},
                                           NameRelationCase{"South", "S", 30.55, true, -31},
                                           NameRelationCase{"N", "S", 0.2, true, 0}));

// Each method gets a new Session, so the second pass has its own keys and worksheet. DeltaD is -61
// either way; only the sign of DeltaT depends on the method.
TEST(EnterTable, SignsDeltaTOnlyForTheHourAngleMethods) {
  for (const Method method : {Method::D, Method::DT}) {
    Session s;
    s.ws.MenuChoice = 3;
    testing::EnterExample3(s.ws);
    s.terminal.Type(kEnterAll);
    SightReduction sr = EnterSight(s.con, s.ws);
    ChooseAssumedPosition(sr, SightEntriesOf(s.ws), method);
    EnterTable(sr, method);
    EXPECT_EQ(sr.Table.DeltaD, -61) << "method " << static_cast<int>(method);
    EXPECT_EQ(sr.Table.DeltaT, method == Method::D ? 76 : -76)
        << "method " << static_cast<int>(method);
  }
}

}  // namespace
}  // namespace sextaro
