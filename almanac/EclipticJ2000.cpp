/*
 * Turns vectors with one matrix, built on the first call and applied transposed because eraEcm06
 * gives the opposite rotation, ICRS to ecliptic.
 */
#include "almanac/EclipticJ2000.h"

#include <erfa.h>
#include <erfam.h>

#include "almanac/DateFrame.h"

namespace sextaro::almanac {

void EclipticJ2000ToIcrs(const double ecliptic[3], double icrs[3]) {
  static const auto kRotation = [] {
    struct Matrix {
      double M[3][3];
    } m;
    eraEcm06(ERFA_DJ00, 0.0, m.M);
    return m;
  }();
  eraTrxp(In(kRotation.M), In(ecliptic), icrs);
}

}  // namespace sextaro::almanac
