/*
 * Carries a catalogue star from J2000.0 to the date by its motion and parallax, bends its light
 * past the Sun, then applies aberration and turns it to date.
 */
#include <erfa.h>
#include <erfam.h>

#include "almanac/ApparentPlace.h"
#include "almanac/StarCatalogue.h"

namespace sextaro::almanac {

EquatorialOfDate StarApparentPlace(const DateFrame& frame, int star) {
  const CatalogueStar& s = kStarCatalogue[static_cast<std::size_t>(star)];
  const double years = ((frame.TtJd1 - ERFA_DJ00) + frame.TtJd2) / ERFA_DJY;
  double direction[3];
  eraPmpx(s.RaDeg * ERFA_DD2R, s.DecDeg * ERFA_DD2R, s.PmRaRadPerYear, s.PmDecRadPerYear,
          s.ParallaxArcsec, s.RadialVelocityKms, years, In(frame.EarthBary), direction);
  double e[3];
  double em = 0;
  // eraLdsun takes the Sun-to-Earth direction as a unit vector, its length apart.
  eraPn(In(frame.EarthHelio), &em, e);
  double deflected[3];
  eraLdsun(direction, e, em, deflected);
  double apparent[3];
  Aberrate(frame, deflected, apparent);
  return OfDate(frame, apparent);
}

}  // namespace sextaro::almanac
