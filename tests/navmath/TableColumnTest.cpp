// A declination column works out each row's values once, in whatever order
// the rows are asked for; they must be bit for bit those of the table entry.
#include <gtest/gtest.h>

#include <string>

#include "navmath/TableColumn.h"
#include "navmath/TableEntry.h"

namespace sextaro {
namespace {

TEST(TableColumn, RowsAreTheTableEntrysColumnInAnyOrder) {
  struct Case {
    double lat;  // negative for contrary names
    double dec;
  } cases[] = {{31, 15.5}, {-31, 15.5}, {0, 0}, {-0.0, 29}, {89, 74.5}, {-60, 89.5}, {12.3, 20.35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lat) + " / " + std::to_string(c.dec));
    TableColumn column(c.lat, c.dec);
    // Ask for the last rows first, then every row.
    for (int ha : {TableColumn::kLastHourAngle, 90, 0}) column.At(ha);
    for (int ha = 0; ha <= TableColumn::kLastHourAngle; ++ha) {
      WorkingValues wv;
      wv.WorkLat = c.lat;
      wv.WorkDec = c.dec;
      wv.AdjDec = c.dec;
      wv.WorkHa = ha;
      const TableEntry e = ComputeTableEntry(wv);
      const TableColumn::Row row = column.At(ha);
      EXPECT_EQ(row.Alt, e.Alt) << "H.A. " << ha;
      EXPECT_EQ(row.Az, e.Az) << "H.A. " << ha;
      EXPECT_EQ(row.DeltaD, e.DeltaD) << "H.A. " << ha;
      EXPECT_EQ(row.DeltaT, e.DeltaT) << "H.A. " << ha;
    }
  }
  TableColumn column(31, 15.5);
  EXPECT_THROW(column.At(TableColumn::kLastHourAngle + 1), std::out_of_range);
  EXPECT_THROW(column.At(-1), std::out_of_range);
}

}  // namespace
}  // namespace sextaro
