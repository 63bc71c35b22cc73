/*
 * Gathers the Earth's state at one instant and uses it to reduce geocentric vectors. FrameAt takes
 * nutation and the Earth's motion from the fitted ephemeris and falls back to the theories where
 * the fit refuses the date. Aberrate must come before OfDate: it works with a velocity in GCRS
 * axes, and OfDate then turns the result to the axes of date.
 */
#include "almanac/DateFrame.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "almanac/Ephemeris.h"
#include "almanac/Theories.h"
#include "angles/AngleMath.h"

namespace sextaro::almanac {

DateFrame FrameAt(const Instant& instant) {
  DateFrame f;
  f.TtJd1 = instant.TtJd1;
  f.TtJd2 = instant.TtJd2;
  double nutation[2];
  if (!FromEphemeris(Series::Nutation, instant.TtJd1, instant.TtJd2, nutation))
    NutationByTheory(instant.TtJd1, instant.TtJd2, nutation[0], nutation[1]);
  const double dpsi = nutation[0];
  const double deps = nutation[1];
  double epsa = 0;
  double rb[3][3];
  double rp[3][3];
  double rbp[3][3];
  double rn[3][3];
  eraPn00(instant.TtJd1, instant.TtJd2, dpsi, deps, &epsa, rb, rp, rbp, rn, f.Rbpn);
  f.EqEqDeg = eraEe00(instant.TtJd1, instant.TtJd2, epsa, dpsi) * ERFA_DR2D;
  // The small correction can carry the sum past a full turn: 359.998 + 0.004 gives 0.002, not
  // 360.002.
  f.GastDeg = angles::Wrap360(GmstDeg(instant) + f.EqEqDeg);
  // The barycentric Earth is the heliocentric one and the Sun about the
  // barycentre, its velocity the sum of theirs.
  double sunBary[3];
  double earthRate[3];
  double sunRate[3];
  // Both series cover the same span, so they are refused together, and the fallback below then
  // sets all three vectors itself.
  if (FromEphemeris(Series::EarthHelio, instant.TtJd1, instant.TtJd2, f.EarthHelio, earthRate) &&
      FromEphemeris(Series::SunBary, instant.TtJd1, instant.TtJd2, sunBary, sunRate)) {
    eraPpp(f.EarthHelio, sunBary, f.EarthBary);
    eraPpp(earthRate, sunRate, f.EarthBaryVel);
    return f;
  }
  double pvh[2][3];
  double pvb[2][3];
  eraEpv00(instant.TtJd1, instant.TtJd2, pvh, pvb);
  eraCp(pvh[0], f.EarthHelio);
  eraCp(pvb[0], f.EarthBary);
  eraCp(pvb[1], f.EarthBaryVel);
  return f;
}

double GmstDeg(const Instant& instant) {
  // UT1 drives the rotation angle and TT the slow precession terms, so the two pairs must not be
  // swapped.
  return eraGmst00(instant.Ut1Jd1, instant.Ut1Jd2, instant.TtJd1, instant.TtJd2) * ERFA_DR2D;
}

EquatorialOfDate OfDate(const DateFrame& frame, const double gcrs[3]) {
  double p[3];
  eraRxp(In(frame.Rbpn), In(gcrs), p);
  double ra = 0;
  double dec = 0;
  double r = 0;
  eraP2s(p, &ra, &dec, &r);
  return {angles::Wrap360(ra * ERFA_DR2D), dec * ERFA_DR2D, r};
}

void Aberrate(const DateFrame& frame, const double geometric[3], double apparent[3]) {
  double u[3];
  double r = 0;
  eraPn(In(geometric), &r, u);
  double v[3];
  eraSxp(ERFA_AULT / ERFA_DAYSEC, In(frame.EarthBaryVel), v);  // in units of c
  // The inverse Lorentz factor that eraAb expects. The Earth's 0.0172 AU/day times 0.00578 day/AU
  // makes v about 1e-4. The distance to the Sun, passed below, serves eraAb's small gravitational
  // term.
  const double bm1 = std::sqrt(1.0 - eraPdp(v, v));
  eraAb(u, v, eraPm(In(frame.EarthHelio)), bm1, apparent);
}

double LightTimeDays(double distanceAu) {
  return distanceAu * ERFA_AULT / ERFA_DAYSEC;
}

}  // namespace sextaro::almanac
