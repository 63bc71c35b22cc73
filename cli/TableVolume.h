// sextaro-cli table --format pdf for ranges: the volume typeset as the
// printed HO-214 tables are, each declination once, side by side.
#pragma once

#include <ostream>

#include "cli/TablePages.h"
#include "render/PictureKinds.h"

namespace sextaro::cli {

// WriteVolume
//   Given:    lat, dec, names  as for ForEachPage
//   Returned: out  the volume's PDF: its title page, then for each latitude
//                  and name every declination's column of cells, each field
//                  printed by the table page's own printers
//   Notes:    Throws what RangesOf throws, and std::runtime_error if the
//             drawing fails.
void WriteVolume(std::ostream& out, const AngleRange& lat, const AngleRange& dec, NameChoice names,
                 const render::Paper& paper);

}  // namespace sextaro::cli
