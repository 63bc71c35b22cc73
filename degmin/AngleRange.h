// Angles brought within the ranges that the companion's outputs keep: hour
// angles and azimuths 0 up to 360, longitudes -180 to 180. The table method
// can carry a value just past an end (an AP longitude of -180.08 across the
// date line, a Zn of 360); these give the same direction within the range.
#pragma once

namespace sextaro::degmin {

// Within [0, 360). A value within 1e-9 of 360, which twelve significant
// digits would print as 360, is 0.
double OnCircleDeg(double deg);

// Within [-180, 180], the same meridian.
double LongitudeDeg(double deg);

// An azimuth angle Z within [0, 180]: a Z that the corrections carried past
// the meridian (-0.5, or 180.4) is the angle on the other side (0.5, 179.6).
double AzimuthAngleDeg(double zDeg);

}  // namespace sextaro::degmin
