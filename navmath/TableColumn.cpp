#include "navmath/TableColumn.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "navmath/TableEntry.h"

namespace sextaro {

namespace {

// The sines and cosines of the whole hour angles a column uses, worked out
// once for every column.
const SinCos& WholeHourAngle(int ha) {
  static const auto kTable = [] {
    std::array<SinCos, TableColumn::kLastHourAngle + 2> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = SinCosOf(static_cast<double>(i));
    return t;
  }();
  return kTable[static_cast<std::size_t>(ha)];
}

}  // namespace

TableColumn::TableColumn(double lat, double dec)
    : lat_(lat),
      dec_(dec),
      latSinCos_(SinCosOf(lat)),
      decSinCos_(SinCosOf(dec)),
      decUpSinCos_(SinCosOf(DecStepUp(dec))),
      decDownSinCos_(SinCosOf(DecStepDown(dec))) {}

bool TableColumn::Holds(double lat, double dec) const {
  return std::bit_cast<std::uint64_t>(lat) == std::bit_cast<std::uint64_t>(lat_) &&
         std::bit_cast<std::uint64_t>(dec) == std::bit_cast<std::uint64_t>(dec_);
}

// At
//   Notes:    The operations of ComputeTableEntry for one column, each
//             altitude from the same sines and cosines: Alt at ha and ha + 1,
//             the altitudes 1' of declination either side, Z from Alt, turned
//             for contrary names when lat < 0.
TableColumn::Row TableColumn::At(int ha) {
  if (ha < 0 || ha > kLastHourAngle) throw std::out_of_range("a table column's hour angle");
  for (; altitudes_ <= ha + 1; ++altitudes_) {
    alt_[static_cast<std::size_t>(altitudes_)] =
        AltitudeOf(latSinCos_, decSinCos_, WholeHourAngle(altitudes_));
  }
  for (; rows_ <= ha; ++rows_) {
    const auto i = static_cast<std::size_t>(rows_);
    const SinCos& t = WholeHourAngle(rows_);
    ColumnAltitudes col;
    col.Alt = alt_[i];
    col.AltDecUp = AltitudeOf(latSinCos_, decUpSinCos_, t);
    col.AltDecDown = AltitudeOf(latSinCos_, decDownSinCos_, t);
    col.AltHaNext = alt_[i + 1];
    Row& row = row_[i];
    row.Alt = col.Alt;
    row.Az = AzimuthOf(lat_, latSinCos_, decSinCos_, t, col.Alt, lat_ < 0);
    row.DeltaD = DeltaDOf(col);
    row.DeltaT = DeltaTOf(col);
  }
  return row_[static_cast<std::size_t>(ha)];
}

}  // namespace sextaro
