#include "gps/GpsCheck.h"

#include <algorithm>
#include <cmath>

#include "angles/AngleMath.h"

namespace sextaro::gps {

double EllipseScale(double confidence) {
  return std::sqrt(-2 * std::log1p(-confidence));
}

LineCheck CheckLine(const fix::Position& gps, double ghaDeg, double decDeg, double hoDeg) {
  return {gps, fix::InterceptAt(gps, ghaDeg, decDeg, hoDeg).InterceptNm};
}

FixCheck CheckFix(const fix::ErrorEllipse& ellipse, const fix::Position& at,
                  const fix::Position& gps, double confidence) {
  FixCheck check;
  check.Gps = gps;
  check.DistanceNm = fix::DistanceNm(at, gps);
  const fix::Offset offset = fix::OffsetFrom(at, gps);
  check.BearingDeg = angles::Wrap360(angles::ToDeg(std::atan2(offset.EastNm, offset.NorthNm)));
  const double axis = angles::ToRad(ellipse.OrientationDeg);
  const double alongMajor = offset.NorthNm * std::cos(axis) + offset.EastNm * std::sin(axis);
  const double alongMinor = -offset.NorthNm * std::sin(axis) + offset.EastNm * std::cos(axis);
  // A minor axis of zero would be lines that fix nothing across them; the
  // fix's least spread keeps it above zero, and so does this floor.
  const double major = std::max(ellipse.MajorNm, 1e-9);
  const double minor = std::max(ellipse.MinorNm, 1e-9);
  check.SigmaDistance = std::hypot(alongMajor / major, alongMinor / minor);
  const double k = EllipseScale(confidence);
  check.ScaledMajorNm = k * ellipse.MajorNm;
  check.ScaledMinorNm = k * ellipse.MinorNm;
  check.Inside = check.SigmaDistance <= k;
  return check;
}

}  // namespace sextaro::gps
