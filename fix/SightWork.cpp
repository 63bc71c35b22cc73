#include "fix/SightWork.h"

#include <cmath>

#include "degmin/DegMin.h"
#include "fix/MeridianLatitude.h"

namespace sextaro::fix {

using degmin::DegMinText;

namespace {

// An intercept beyond this is a wrong body, time or DR rather than a sight.
constexpr double kLargestInterceptNm = 300;

}  // namespace

WorkedSight WorkSight(const Observer& observer, const Track& dr, const SightEntry& sight) {
  WorkedSight w;
  w.Place = almanac::PlaceOf(sight.Body, sight.Time);
  Observation obs;
  obs.HsDeg = sight.HsDeg;
  obs.IndexErrorArcmin = observer.IndexErrorArcmin;
  obs.HeightOfEyeM = observer.HeightOfEyeM;
  obs.TemperatureC = observer.TemperatureC;
  obs.PressureHpa = observer.PressureHpa;
  obs.SdArcmin = w.Place.SdArcmin.value_or(0);
  obs.HpArcmin = w.Place.HpArcmin.value_or(0);
  obs.ObservedLimb = sight.ObservedLimb;
  w.Altitude = CorrectAltitude(obs);
  if (w.Altitude.ApparentDeg < kLowestAltitudeDeg)
    throw SightRefused(0, "the apparent altitude " + DegMinText(w.Altitude.ApparentDeg) +
                              " (Hs less index error and dip) is below the horizon");
  w.Dr = DeadReckon(dr, sight.Time);
  w.AtDr = InterceptAt(w.Dr, w.Place.GhaDeg, w.Place.DecDeg, w.Altitude.HoDeg);
  if (w.AtDr.HcDeg < kLowestAltitudeDeg)
    throw SightRefused(0, sight.Body.Name + " is below the horizon at the DR (Hc " +
                              DegMinText(w.AtDr.HcDeg) + ")");
  if (std::fabs(w.AtDr.InterceptNm) > kLargestInterceptNm)
    throw SightRefused(0, "Hs is impossible from the DR: Ho " + DegMinText(w.Altitude.HoDeg) +
                              " against Hc " + DegMinText(w.AtDr.HcDeg) +
                              " (check the body, the time and the DR)");
  w.Polaris = sight.Body.Name == "Polaris";
  w.Meridian = !w.Polaris && MeridianAngle(w.AtDr.LhaDeg) <= kMeridianWindowDeg;
  if (w.Polaris || w.Meridian)
    w.LatitudeDeg =
        LatitudeAtLongitude(w.Altitude.HoDeg, w.Place.DecDeg, w.AtDr.LhaDeg, w.Dr.LatDeg);
  return w;
}

Working WorkSights(const Observer& observer, const Track& dr, const std::vector<SightEntry>& sights,
                   std::optional<almanac::Instant> at) {
  if (sights.empty()) throw std::invalid_argument("a fix needs at least one sight");
  Working working;
  std::vector<LineSight> lines;
  almanac::Instant last = sights.front().Time;
  for (size_t k = 0; k < sights.size(); ++k) {
    try {
      working.Sights.push_back(WorkSight(observer, dr, sights[k]));
    } catch (const SightRefused& refused) {
      throw SightRefused(k, refused.what());
    }
    const WorkedSight& w = working.Sights.back();
    lines.push_back({sights[k].Time, w.Place.GhaDeg, w.Place.DecDeg, w.Altitude.HoDeg});
    if (HoursBetween(last, sights[k].Time) > 0) last = sights[k].Time;
  }
  working.TheFix = LeastSquaresFix(lines, dr, at.value_or(last));
  return working;
}

}  // namespace sextaro::fix
