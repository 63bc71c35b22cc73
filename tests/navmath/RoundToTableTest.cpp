#include <gtest/gtest.h>

#include <string>

#include "console/AngleDisplay.h"
#include "console/Screen.h"
#include "navmath/RoundToTable.h"
#include "tests/support/Shown.h"

namespace sextaro {
namespace {

using testing::Shown;

WorkingValues Rounded(double exactDec) {
  WorkingValues wv;
  wv.ExactDec = exactDec;
  RoundToTable(wv);
  return wv;
}

TEST(RoundToTableTest, TabulatedAndAdjoiningDeclinations) {
  const struct {
    double deg, min;
    const char* tab;
    const char* adj;
    double incrementTenths;  // tenths of a minute
  } cases[] = {
      {15, 22, "15°30'", "15°00'", 80},   {15, 0, "15°00'", "15°30'", 0},
      {15, 15, "15°30'", "15°00'", 150},  {15, 45, "16°00'", "15°30'", 150},
      {15, 30, "15°30'", "16°00'", 0},    {28, 54, "29°00'", "28°30'", 60},
      {29, 10, "29°00'", "29°30'", 100},  {29, 15, "29°00'", "30°00'", 150},
      {29, 30, "30°00'", "29°00'", 300},  {30, 0, "30°00'", "29°00'", 0},
      {31, 0, "32°00'", "30°00'", 600},   {63, 30, "63°00'", "69°00'", 300},
      {71, 54, "69°30'", "74°30'", 1440}, {72, 0, "74°30'", "69°30'", 1500},
      {80, 0, "74°30'", "69°30'", 3300},
  };
  for (const auto& c : cases) {
    // As the workflows form it: minutes / 60 + degrees.
    const WorkingValues ws = Rounded(c.min / 60 + c.deg);
    EXPECT_EQ(Shown(PrintDegMin, ws.TabDec), c.tab) << c.deg << "°" << c.min << "'";
    EXPECT_EQ(Shown(PrintDegMin, ws.AdjDec), c.adj) << c.deg << "°" << c.min << "'";
    EXPECT_EQ(ws.DecIncrement, c.incrementTenths / 600) << c.deg << "°" << c.min << "'";
  }
}

// The exact value is kept to a millionth of a degree, and that rounded value
// decides: within half a millionth of 29.25 the list rule applies.
TEST(RoundToTableTest, ExactDecIsRoundedToAMillionthInPlace) {
  EXPECT_EQ(Rounded(22 / 60.0 + 15).ExactDec, 15.366667);
  EXPECT_EQ(Rounded(29.2499996).ExactDec, 29.25);
  EXPECT_EQ(Rounded(29.2499996).AdjDec, 30);
  EXPECT_EQ(Rounded(29.2499994).ExactDec, 29.249999);
  EXPECT_EQ(Rounded(29.2499994).AdjDec, 29.5);
}

// Midpoints of the list go up, wherever the gap.
TEST(RoundToTableTest, ListMidpointsGoToTheUpperValue) {
  const struct {
    double exact, tab, adj;
  } cases[] = {{34.25, 34.5, 34}, {34.249999, 34, 34.5}, {66, 69, 63}, {74.5, 74.5, 69.5}};
  for (const auto& c : cases) {
    const WorkingValues ws = Rounded(c.exact);
    EXPECT_EQ(ws.TabDec, c.tab) << c.exact;
    EXPECT_EQ(ws.AdjDec, c.adj) << c.exact;
  }
}

}  // namespace
}  // namespace sextaro
