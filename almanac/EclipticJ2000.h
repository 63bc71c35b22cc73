// libnova's theories give positions on the mean ecliptic and equinox of
// J2000.0; this turns them to ICRS axes.
#pragma once

namespace sextaro::almanac {

// From ecliptic J2000.0 rectangular coordinates to ICRS (frame bias and the
// obliquity of J2000.0, IAU 2006).
void EclipticJ2000ToIcrs(const double ecliptic[3], double icrs[3]);

}  // namespace sextaro::almanac
