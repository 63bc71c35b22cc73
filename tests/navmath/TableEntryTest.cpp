#include <gtest/gtest.h>

#include <string>

#include "console/AngleDisplay.h"
#include "console/Screen.h"
#include "driver/Worksheet.h"
#include "navmath/TableEntry.h"
#include "navmath/Triangle.h"
#include "tests/navmath/Shown.h"

namespace sextaro {
namespace {

using testing::Field;
using testing::Shown;

// A worksheet set up as the table page leaves it for one row.
Worksheet PageRow(double lat, double dec, double adj, double ha, const char* decName = "N") {
  Worksheet ws = StartWorksheet();
  ws.MenuChoice = 1;
  ws.LatName = "N";
  ws.DecName = decName;
  ws.WorkLat = lat;
  ws.WorkDec = dec;
  ws.AdjDec = adj;
  ws.WorkHa = ha;
  ws.ExactDec = dec;
  ws.ExactHa = ha;
  ComputeTableEntry(ws);
  return ws;
}

// One row of the page, each half as the table page prints it.
struct PageHalf {
  const char* alt;
  double deltaD, deltaT;
  const char* az;
};

void ExpectHalf(double alt, double deltaD, double deltaT, double az, const PageHalf& want,
                double ha) {
  EXPECT_EQ(Shown(PrintTableAngle, alt), want.alt) << "H.A. " << ha;
  EXPECT_EQ(deltaD, want.deltaD) << "H.A. " << ha;
  EXPECT_EQ(deltaT, want.deltaT) << "H.A. " << ha;
  EXPECT_EQ(Field("###.#", az), want.az) << "H.A. " << ha;
}

// The page for latitude 31 N, declination 15°30' N, adjoining 15°00' N.
TEST(ComputeTableEntryTest, RowsOfTheLatitude31Page) {
  const struct {
    double ha;
    PageHalf work, adj;
  } rows[] = {
      {0, {" 74 30.0", 100, 3, "180.0"}, {" 74 00.0", 100, 3, "180.0"}},
      {1, {" 74 28.4", 100, 8, "176.4"}, {" 73 58.4", 100, 8, "176.5"}},
      {2, {" 74 23.5", 99, 13, "172.8"}, {" 73 53.7", 99, 13, "173.0"}},
      {30, {" 58 32.2", 57, 79, "112.6"}, {" 58 14.9", 58, 79, "113.4"}},
      {93, {"  5 25.0", 51, 83, " 75.2"}, {"  5 09.7", 51, 83, " 75.6"}},
  };
  for (const auto& r : rows) {
    const TableEntry e = PageRow(31, 15.5, 15, r.ha).Table;
    ExpectHalf(e.Alt, e.DeltaD, e.DeltaT, e.Az, r.work, r.ha);
    ExpectHalf(e.AdjAlt, e.AdjDeltaD, e.AdjDeltaT, e.AdjAz, r.adj, r.ha);
  }
  // The listing ends where both altitudes fall below 5.
  const TableEntry last = PageRow(31, 15.5, 15, 94).Table;
  EXPECT_LT(last.Alt, 5);
  EXPECT_LT(last.AdjAlt, 5);
}

// Declination 15°30' S: both halves turn Z to the latitude's pole.
TEST(ComputeTableEntryTest, ContraryNamesTurnBothAzimuths) {
  const TableEntry e = PageRow(-31, 15.5, 15, 0, "S").Table;
  ExpectHalf(e.Alt, e.DeltaD, e.DeltaT, e.Az, {" 43 30.0", 100, 1, "180.0"}, 0);
  ExpectHalf(e.AdjAlt, e.AdjDeltaD, e.AdjDeltaT, e.AdjAz, {" 44 00.0", 100, 1, "180.0"}, 0);
  const Worksheet at75 = PageRow(-31, 15.5, 15, 75, "S");
  EXPECT_LT(at75.Table.Alt, 5);
  EXPECT_LT(at75.Table.AdjAlt, 5);
}

TEST(ComputeTableEntryTest, DifferencesOfTheEdgeValues) {
  const struct {
    double lat, dec, ha;
    const char* decName;
    double deltaD, deltaT;  // a negative value is not checked
  } cases[] = {
      {30, 15, 30, "N", 55, 81},   // same names
      {-30, 15, 30, "S", 84, 53},  // contrary names
      {30, 15, 0, "N", 100, -1},   // on the meridian
      {30, 30, 0, "N", 0, -1},     // the clamped altitude does not move with dec
      {30, 15, 180, "N", -1, 1},   // from the altitude at 181, which equals that at 179
  };
  for (const auto& c : cases) {
    const TableEntry e = PageRow(c.lat, c.dec, c.dec, c.ha, c.decName).Table;
    if (c.deltaD >= 0) {
      EXPECT_EQ(e.DeltaD, c.deltaD) << c.lat << " " << c.dec << " " << c.ha;
    }
    if (c.deltaT >= 0) {
      EXPECT_EQ(e.DeltaT, c.deltaT) << c.lat << " " << c.dec << " " << c.ha;
    }
  }
}

// Declinations at which a falling altitude changes by exactly -0.375 degrees
// per degree (-37.5 hundredths): Δd rounds the magnitude, half away from zero;
// Δt rounds the signed value, half toward plus infinity, then drops the sign.
TEST(ComputeTableEntryTest, DifferencesRoundAnExactHalfDifferently) {
  EXPECT_EQ(PageRow(20, 21.166592724432245, 21.166592724432245, 3).Table.DeltaD, 38);
  EXPECT_EQ(PageRow(20, 16.720241329969646, 16.720241329969646, 1).Table.DeltaT, 37);
}

// The two extra altitudes come from ExactHa and ExactDec.
TEST(ComputeTableEntryTest, ExactAltitudesUseTheExactValues) {
  Worksheet ws = PageRow(31, 15.5, 15, 0);
  ws.ExactHa = 30;
  ws.ExactDec = 15;
  ComputeTableEntry(ws);
  EXPECT_EQ(ws.Table.AltExactHa, PageRow(31, 15.5, 15, 30).Table.Alt);
  EXPECT_EQ(ws.Table.AltExactDec, ws.Table.AdjAlt);
}

// Only a sight reduction (rounded MenuChoice other than 1) hands Az to the
// star identification's default.
TEST(ComputeTableEntryTest, SightReductionsCopyAzIntoAzEntry) {
  const struct {
    double menuChoice;
    bool copies;
  } cases[] = {{1, false},  {1.4, false}, {0.6, false}, {2, true},
               {1.5, true}, {0.5, true},  {4, true}};
  for (const auto& c : cases) {
    Worksheet ws = PageRow(30, 15, 15, 30);
    ws.MenuChoice = c.menuChoice;
    ws.AzEntry = 24;
    ComputeTableEntry(ws);
    EXPECT_EQ(ws.AzEntry, c.copies ? ws.Table.Az : 24) << "MenuChoice " << c.menuChoice;
  }
}

}  // namespace
}  // namespace sextaro
