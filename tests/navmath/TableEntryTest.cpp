#include <gtest/gtest.h>

#include <string>

#include "console/AngleDisplay.h"
#include "console/Screen.h"
#include "navmath/TableEntry.h"
#include "navmath/Triangle.h"
#include "tests/support/Shown.h"

namespace sextaro {
namespace {

using testing::Field;
using testing::Shown;

// The working values as the table page sets them for one row; lat is negative
// for contrary names.
WorkingValues PageValues(double lat, double dec, double adj, double ha) {
  WorkingValues wv;
  wv.WorkLat = lat;
  wv.WorkDec = dec;
  wv.AdjDec = adj;
  wv.WorkHa = ha;
  wv.ExactDec = dec;
  wv.ExactHa = ha;
  return wv;
}

TableEntry PageRow(double lat, double dec, double adj, double ha) {
  return ComputeTableEntry(PageValues(lat, dec, adj, ha));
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
    const TableEntry e = PageRow(31, 15.5, 15, r.ha);
    ExpectHalf(e.Alt, e.DeltaD, e.DeltaT, e.Az, r.work, r.ha);
    ExpectHalf(e.AdjAlt, e.AdjDeltaD, e.AdjDeltaT, e.AdjAz, r.adj, r.ha);
  }
  // The listing ends where both altitudes fall below 5.
  const TableEntry last = PageRow(31, 15.5, 15, 94);
  EXPECT_LT(last.Alt, 5);
  EXPECT_LT(last.AdjAlt, 5);
}

// Declination 15°30' S: both halves turn Z to the latitude's pole.
TEST(ComputeTableEntryTest, ContraryNamesTurnBothAzimuths) {
  const TableEntry e = PageRow(-31, 15.5, 15, 0);
  ExpectHalf(e.Alt, e.DeltaD, e.DeltaT, e.Az, {" 43 30.0", 100, 1, "180.0"}, 0);
  ExpectHalf(e.AdjAlt, e.AdjDeltaD, e.AdjDeltaT, e.AdjAz, {" 44 00.0", 100, 1, "180.0"}, 0);
  const TableEntry at75 = PageRow(-31, 15.5, 15, 75);
  EXPECT_LT(at75.Alt, 5);
  EXPECT_LT(at75.AdjAlt, 5);
}

TEST(ComputeTableEntryTest, DifferencesOfTheEdgeValues) {
  const struct {
    double lat, dec, ha;
    double deltaD, deltaT;  // a negative value is not checked
  } cases[] = {
      {30, 15, 30, 55, 81},   // same names
      {-30, 15, 30, 84, 53},  // contrary names
      {30, 15, 0, 100, -1},   // on the meridian
      {30, 30, 0, 0, -1},     // the clamped altitude does not move with dec
      {30, 15, 180, -1, 1},   // from the altitude at 181, which equals that at 179
  };
  for (const auto& c : cases) {
    const TableEntry e = PageRow(c.lat, c.dec, c.dec, c.ha);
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
  EXPECT_EQ(PageRow(20, 21.166592724432245, 21.166592724432245, 3).DeltaD, 38);
  EXPECT_EQ(PageRow(20, 16.720241329969646, 16.720241329969646, 1).DeltaT, 37);
}

// The two extra altitudes come from ExactHa and ExactDec.
TEST(ComputeTableEntryTest, ExactAltitudesUseTheExactValues) {
  WorkingValues wv = PageValues(31, 15.5, 15, 0);
  wv.ExactHa = 30;
  wv.ExactDec = 15;
  const TableEntry e = ComputeTableEntry(wv);
  EXPECT_EQ(e.AltExactHa, PageRow(31, 15.5, 15, 30).Alt);
  EXPECT_EQ(e.AltExactDec, e.AdjAlt);
}

}  // namespace
}  // namespace sextaro
