// The 57 navigational stars and Polaris: FK5 mean places at J2000.0 with
// their motions, in the Nautical Almanac's order (Alpheratz ... Markab, then
// Polaris).
#pragma once

#include <array>

namespace sextaro::almanac {

struct CatalogueStar {
  const char* Name;       // as the Nautical Almanac spells it
  const char* Bayer;      // the catalogue's designation, "alAnd"
  double RaDeg;           // J2000.0
  double DecDeg;          // J2000.0
  double PmRaRadPerYear;  // dRA/dt, not multiplied by cos Dec
  double PmDecRadPerYear;
  double ParallaxArcsec;  // 0 where the catalogue gives none
  double RadialVelocityKms;
  double Magnitude;  // visual
};

inline constexpr int kStarCount = 58;
extern const std::array<CatalogueStar, kStarCount> kStarCatalogue;

}  // namespace sextaro::almanac
