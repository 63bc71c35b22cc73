// TablePageRows makes a page's rows from declination columns that it passes
// on from page to page; each row must be the one ComputeTablePageRow makes
// from the page's own table entry, whatever page came before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Screen.h"
#include "navmath/TableEntry.h"
#include "navmath/WorkingValues.h"
#include "tablepage/TablePage.h"

namespace sextaro {
namespace {

void ExpectSameHalf(const TablePageHalf& got, const TablePageHalf& want) {
  EXPECT_EQ(got.Shown, want.Shown);
  EXPECT_EQ(got.Alt.Degrees, want.Alt.Degrees);
  EXPECT_EQ(got.Alt.Minutes, want.Alt.Minutes);
  EXPECT_EQ(got.Az, want.Az);
  EXPECT_EQ(got.DeltaD, want.DeltaD);
  EXPECT_EQ(got.DeltaT, want.DeltaT);
}

struct PageCase {
  double lat;
  double dec;
  bool round;
  bool contrary;
};

TEST(TablePageRows, EveryRowIsTheEntrysRowWhateverPageCameBefore) {
  // In the order of a volume (each page's adjoining column the next one's
  // working column below 29.25, the other way round above), then pages that
  // share nothing, the same page again, a change of names only, and pages
  // of declinations not rounded to the table.
  const PageCase pages[] = {
      {31, 15, true, false},       {31, 15.5, true, false},  {31, 16, true, false},
      {45, 30, true, false},       {45, 31, true, false},    {45, 32, true, true},
      {45, 31, true, true},        {45, 31, true, true},     {45, 31, true, false},
      {0, 0, true, false},         {0, 0, true, true},       {89, 74.5, true, false},
      {60, 89.5, true, true},      {12, 20.3, false, false}, {12, 20.3, false, true},
      {12.5, 20.35, false, false},
  };
  TablePageRows rows;
  WorkingValues wv;
  for (const PageCase& page : pages) {
    SCOPED_TRACE(std::to_string(page.lat) + " / " + std::to_string(page.dec) +
                 (page.contrary ? " contrary" : " same"));
    SetUpTablePage(wv, page.lat, page.dec, page.round, page.contrary);
    rows.StartPage(wv);
    for (int ha = 0; ha <= kLastHourAngle; ++ha) {
      SCOPED_TRACE("H.A. " + std::to_string(ha));
      const TablePageRow got = rows.Row(ha);
      const TablePageRow want = ComputeTablePageRow(wv, ha);
      EXPECT_EQ(got.Ha, ha);
      ExpectSameHalf(got.Work, want.Work);
      ExpectSameHalf(got.Adj, want.Adj);
    }
  }
}

TEST(TablePageRows, AHalfCarriesTheValuesItsTextShows) {
  // Z as its field rounds it (the 16-digit form, halves up), the altitude's
  // minutes to a tenth with a rounding to 60 carried.
  TableEntry e;
  e.Alt = 45 + 59.96 / 60;
  e.Az = 0.15;  // 0.1499999999999999944..., shown as 0.2
  e.DeltaD = 57;
  e.DeltaT = 100;
  e.AdjAlt = 4.9;
  const TablePageRow row = TablePageRowOf(7, e);
  EXPECT_TRUE(row.Work.Shown);
  EXPECT_EQ(row.Work.Alt.Degrees, 46);
  EXPECT_EQ(row.Work.Alt.Minutes, 0);
  EXPECT_EQ(row.Work.AltDegrees(), 46);
  EXPECT_EQ(row.Work.Az, 0.2);
  EXPECT_EQ(row.Work.DeltaD, 57);
  EXPECT_EQ(row.Work.DeltaT, 100);
  EXPECT_FALSE(row.Adj.Shown);

  Screen screen;
  PrintTablePageRow(screen, row);
  EXPECT_EQ(screen.RowText(1).substr(0, 37), "   7   46 00.0   57  1.0     0.2    |");
}

}  // namespace
}  // namespace sextaro
