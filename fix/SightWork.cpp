#include "fix/SightWork.h"

#include <cmath>

#include "angles/AngleWriter.h"
#include "fix/MeridianLatitude.h"
#include "fix/ParallelFor.h"

namespace sextaro::fix {

using angles::DegMinText;

namespace {

// An intercept beyond this is a wrong body, time or DR rather than a sight.
constexpr double kLargestInterceptNm = 300;

// "731 days", "27.5 hours".
std::string SpanText(double hours) {
  char text[48];
  if (std::fabs(hours) >= 48)
    std::snprintf(text, sizeof text, "%.0f days", std::fabs(hours) / 24);
  else
    std::snprintf(text, sizeof text, "%.1f hours", std::fabs(hours));
  return text;
}

// "TIME is 731 days after the DR time TIME".
std::string TooFar(const almanac::Instant& t, const almanac::Instant& from,
                   const std::string& fromName) {
  const double hours = HoursBetween(from, t);
  return almanac::IsoText(t) + " is " + SpanText(hours) + (hours > 0 ? " after " : " before ") +
         fromName + " " + almanac::IsoText(from) + " (more than " +
         std::to_string(static_cast<int>(kLongestRunHours)) +
         " hours: check the date, or give --long-run)";
}

// The DR's rhumb line over the times of the log, checked at both ends (its
// latitude changes one way only).
void CheckRunClearOfPoles(const Track& dr, const almanac::Instant& earliest,
                          const almanac::Instant& latest) {
  for (const almanac::Instant& t : {earliest, latest}) {
    const double runNm = dr.SpeedKn * HoursBetween(dr.Time, t);
    if (!RhumbReachesPole(dr.At, dr.CourseDeg, runNm)) continue;
    if (AtPole(dr.At))
      throw RunRefused(RunRefused::About::Dr,
                       "the DR is at a pole, where a course other than along a meridian "
                       "(000 or 180) has no meaning");
    const bool north = AlongRhumb(dr.At, dr.CourseDeg, runNm).LatDeg > 0;
    throw RunRefused(RunRefused::About::Dr,
                     "the DR's rhumb line reaches the " + std::string(north ? "North" : "South") +
                         " Pole before " + almanac::IsoText(t) +
                         ", where its longitude is undefined: no dead reckoning past it");
  }
}

}  // namespace

WorkedSight ObserveSight(const Observer& observer, const SightEntry& sight) {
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
  return w;
}

WorkedSight WorkSight(const Observer& observer, const Track& dr, const SightEntry& sight) {
  WorkedSight w = ObserveSight(observer, sight);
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

WorkedLog WorkSights(const Observer& observer, const Track& dr,
                     const std::vector<SightEntry>& sights, const FixRequest& request) {
  if (sights.empty()) throw std::invalid_argument("a fix needs at least one sight");
  almanac::Instant first = sights.front().Time, last = sights.front().Time;
  for (size_t k = 0; k < sights.size(); ++k) {
    const almanac::Instant& t = sights[k].Time;
    if (!request.LongRun && std::fabs(HoursBetween(dr.Time, t)) > kLongestRunHours)
      throw SightRefused(k, TooFar(t, dr.Time, "the DR time"));
    if (HoursBetween(last, t) > 0) last = t;
    if (HoursBetween(t, first) > 0) first = t;
  }
  const almanac::Instant fixTime = request.At.value_or(last);
  if (!request.LongRun)
    for (const bool isFirst : {true, false}) {
      const almanac::Instant& end = isFirst ? first : last;
      if (std::fabs(HoursBetween(end, fixTime)) > kLongestRunHours)
        throw RunRefused(RunRefused::About::FixTime,
                         TooFar(fixTime, end, isFirst ? "the first sight" : "the last sight"));
    }
  almanac::Instant earliest = HoursBetween(dr.Time, first) < 0 ? first : dr.Time;
  almanac::Instant latest = HoursBetween(dr.Time, last) > 0 ? last : dr.Time;
  if (HoursBetween(fixTime, earliest) > 0) earliest = fixTime;
  if (HoursBetween(latest, fixTime) > 0) latest = fixTime;
  CheckRunClearOfPoles(dr, earliest, latest);

  WorkedLog working;
  std::vector<LineSight> lines(sights.size());
  working.Sights.resize(sights.size());
  ParallelFor(sights.size(), [&](size_t begin, size_t end) {
    for (size_t k = begin; k < end; ++k) {
      try {
        working.Sights[k] = WorkSight(observer, dr, sights[k]);
      } catch (const SightRefused& refused) {
        throw SightRefused(k, refused.what());
      }
      const WorkedSight& w = working.Sights[k];
      lines[k] = {sights[k].Time, w.Place.GhaDeg, w.Place.DecDeg, w.Altitude.HoDeg};
    }
  });
  working.Result = LeastSquaresFix(lines, dr, fixTime);
  return working;
}

}  // namespace sextaro::fix
