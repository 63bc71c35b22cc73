#include "almanac/EphemerisData.h"

#include <stdexcept>

// Each series' file as make_ephemeris wrote it, taken into the read-only data
// by the assembler, between two symbols.
#define SEXTARO_EPHEMERIS_SERIES(symbol, file)                                           \
  __asm__(".section .rodata\n.balign 16\n.globl " #symbol "\n" #symbol ":\n.incbin \"" \
          SEXTARO_EPHEMERIS_DIR "/" file "\"\n.globl " #symbol "_end\n" #symbol          \
          "_end:\n.previous\n");                                                         \
  extern "C" const double symbol[];                                                      \
  extern "C" const double symbol##_end[]

SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_earth_helio, "earth-helio.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_sun_bary, "sun-bary.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_moon, "moon.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_venus, "venus.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_mars, "mars.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_jupiter, "jupiter.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_saturn, "saturn.bin");
SEXTARO_EPHEMERIS_SERIES(sextaro_ephemeris_nutation, "nutation.bin");

namespace sextaro::almanac {
namespace {

std::span<const double> Between(const double* begin, const double* end, Series series) {
  const std::span<const double> data(begin, static_cast<std::size_t>(end - begin));
  // A file of another shape than the series' would be read out of place.
  if (data.size() != ValuesOf(ShapeOf(series)))
    throw std::logic_error("the ephemeris's series " + std::string(ShapeOf(series).Name) +
                           " is not of its shape: rebuild it");
  return data;
}

}  // namespace

std::span<const double> EphemerisData(Series series) {
  switch (series) {
    case Series::EarthHelio:
      return Between(sextaro_ephemeris_earth_helio, sextaro_ephemeris_earth_helio_end, series);
    case Series::SunBary:
      return Between(sextaro_ephemeris_sun_bary, sextaro_ephemeris_sun_bary_end, series);
    case Series::Moon:
      return Between(sextaro_ephemeris_moon, sextaro_ephemeris_moon_end, series);
    case Series::Venus:
      return Between(sextaro_ephemeris_venus, sextaro_ephemeris_venus_end, series);
    case Series::Mars:
      return Between(sextaro_ephemeris_mars, sextaro_ephemeris_mars_end, series);
    case Series::Jupiter:
      return Between(sextaro_ephemeris_jupiter, sextaro_ephemeris_jupiter_end, series);
    case Series::Saturn:
      return Between(sextaro_ephemeris_saturn, sextaro_ephemeris_saturn_end, series);
    case Series::Nutation:
      return Between(sextaro_ephemeris_nutation, sextaro_ephemeris_nutation_end, series);
  }
  throw std::logic_error("no such series");
}

}  // namespace sextaro::almanac
