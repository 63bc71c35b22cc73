// One declination column of a table page: for a latitude and declination, the
// altitude, Z and the two differences at each whole hour angle from 0 to 180,
// the very values ComputeTableEntry gives for them. A page asks for the same
// latitude and declination at every hour angle, for a row's altitude again in
// the previous row's difference, and its adjoining column is the working
// column of the neighbouring page: a column works each value out once, when a
// row first needs it, and is kept by the caller from one page to the next.
#pragma once

#include <array>

#include "navmath/Triangle.h"

namespace sextaro {

class TableColumn {
 public:
  static constexpr int kLastHourAngle = 180;

  struct Row {
    double Alt = 0;
    double Az = 0;
    double DeltaD = 0;
    double DeltaT = 0;
  };

  // lat negative for contrary names, as WorkingValues::WorkLat.
  TableColumn(double lat, double dec);

  // The same bits of latitude and declination.
  bool Holds(double lat, double dec) const;

  // ha from 0 to kLastHourAngle.
  Row At(int ha);

 private:
  static constexpr int kAltitudes = kLastHourAngle + 2;  // a row needs the next one's

  double lat_;
  double dec_;
  SinCos latSinCos_;
  SinCos decSinCos_;
  SinCos decUpSinCos_;
  SinCos decDownSinCos_;
  int altitudes_ = 0;  // Alt is known for hour angles below this
  int rows_ = 0;       // and the rest of the row for those below this
  std::array<double, kAltitudes> alt_{};
  std::array<Row, kLastHourAngle + 1> row_{};
};

}  // namespace sextaro
