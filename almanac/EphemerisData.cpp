/*
 * Embeds the fitted series in the library and hands each out as a span of doubles. The assembler
 * places each file's bytes between two symbols, and the distance between them gives the length.
 * EphemerisData picks the pair by the series' place in the enum and checks that length against the
 * shape, so a reader can index by the shape alone. The span refers to static data and stays valid
 * for the whole run.
 */
#include "almanac/EphemerisData.h"

#include <iterator>
#include <stdexcept>
#include <string>

// Each series' file as make_ephemeris wrote it, taken into the read-only data
// by the assembler, between two symbols.
#define SEXTARO_EPHEMERIS_SERIES(symbol, file)                                                  \
  __asm__(".section .rodata\n.balign 16\n.globl " #symbol "\n" #symbol                          \
          ":\n.incbin \"" SEXTARO_EPHEMERIS_DIR "/" file "\"\n.globl " #symbol "_end\n" #symbol \
          "_end:\n.previous\n");                                                                \
  extern "C" const double symbol[];                                                             \
  extern "C" const double symbol##_end[]

// The files are read when this source is assembled, so they must have been written by then. C
// linkage keeps the names unmangled, to match the assembler's labels.
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_earth_helio, "earth-helio.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_sun_bary, "sun-bary.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_moon, "moon.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_venus, "venus.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_mars, "mars.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_jupiter, "jupiter.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_saturn, "saturn.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_nutation, "nutation.bin");

namespace sextaro::almanac {

std::span<const double> EphemerisData(Series series) {
  // In the order of Series.
  static constexpr struct {
    const double* Begin;
    const double* End;
  } kFiles[] = {
      {sextaro_ephemeris_earth_helio, sextaro_ephemeris_earth_helio_end},
      {sextaro_ephemeris_sun_bary, sextaro_ephemeris_sun_bary_end},
      {sextaro_ephemeris_moon, sextaro_ephemeris_moon_end},
      {sextaro_ephemeris_venus, sextaro_ephemeris_venus_end},
      {sextaro_ephemeris_mars, sextaro_ephemeris_mars_end},
      {sextaro_ephemeris_jupiter, sextaro_ephemeris_jupiter_end},
      {sextaro_ephemeris_saturn, sextaro_ephemeris_saturn_end},
      {sextaro_ephemeris_nutation, sextaro_ephemeris_nutation_end},
  };
  // Catches a missing or extra entry, but not a wrong order: Venus and Mars have the same shape,
  // so swapping them would pass the length check below too.
  static_assert(std::size(kFiles) == kSeriesShapes.size());
  const auto& file = kFiles[static_cast<std::size_t>(series)];
  // The pointer difference counts doubles, not bytes: earth-helio has 4568 segments of 16 x 3
  // values, 219264 in all.
  const std::span<const double> data(file.Begin, static_cast<std::size_t>(file.End - file.Begin));
  // A file of another shape than the series' would be read out of place.
  if (data.size() != ValuesOf(ShapeOf(series)))
    throw std::logic_error("the ephemeris's series " + std::string(ShapeOf(series).Name) +
                           " is not of its shape: rebuild it");
  return data;
}

}  // namespace sextaro::almanac
