/*
 * Turns a log of sights into a fix. WorkSights first checks the times and the DR's run, then works
 * the sights on a few threads, each from the plot's DR at its own time. MakeLines next merges runs
 * of shots into single lines, so it needs the sights worked already. The lines go to the
 * least-squares fix along the DR's own track or, when the plot is not one track, after being
 * carried to the DR at the fix's time. A log that cannot be worked ends in an exception, not a
 * partial result.
 */
#include "fix/SightWork.h"

#include <cmath>

#include "angles/AngleWriter.h"
#include "fix/LineTransfer.h"
#include "fix/MeridianLatitude.h"
#include "fix/ParallelFor.h"

namespace sextaro::fix {

using angles::DegMinText;

namespace {

// An intercept beyond this is a wrong body, time or DR rather than a sight.
constexpr double kLargestInterceptNm = 300;

// "731 days", "27.5 hours".
std::string SpanText(double hours) {
  // The sign is dropped here, as TooFar says "before" or "after" in words. 47.9 hours stays in
  // hours, 48 becomes "2 days".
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
    // Negative for a time before the DR's, so the run goes back along the course: at 10 knots,
    // three hours earlier is -30 miles.
    const double runNm = dr.SpeedKn * HoursBetween(dr.Time, t);
    if (!RhumbReachesPole(dr.At, dr.CourseDeg, runNm)) continue;
    if (AtPole(dr.At))
      throw RunRefused(RunRefused::About::Dr,
                       "the DR is at a pole, where a course other than along a meridian "
                       "(000 or 180) has no meaning");
    // The sign of the latitude at the run's end tells which pole was met.
    const bool north = AlongRhumb(dr.At, dr.CourseDeg, runNm).LatDeg > 0;
    throw RunRefused(RunRefused::About::Dr,
                     "the DR's rhumb line reaches the " + std::string(north ? "North" : "South") +
                         " Pole before " + almanac::IsoText(t) +
                         ", where its longitude is undefined: no dead reckoning past it");
  }
}

// The plot's runs checked at each time the log needs a DR: a run may meet a
// pole on any of its courses, and a line cannot be carried from a pole.
void CheckPlotClearOfPoles(const DrPlot& plot, const std::vector<almanac::Instant>& times) {
  for (const almanac::Instant& t : times) {
    if (plot.ReachesPole(t))
      throw RunRefused(RunRefused::About::Dr, "the DR's rhumb line reaches a pole before " +
                                                  almanac::IsoText(t) +
                                                  ", where its longitude is undefined: no dead "
                                                  "reckoning past it");
    if (AtPole(plot.At(t)))
      throw RunRefused(RunRefused::About::Dr,
                       "the DR is at a pole at " + almanac::IsoText(t) +
                           ", where a line cannot be carried along a course");
  }
}

// Shots of one body alike: the same body, limb and horizon.
bool ShotsAlike(const SightEntry& a, const SightEntry& b) {
  // The horizon distance must match exactly, since it enters the altitude correction of each shot.
  return a.Body.Name == b.Body.Name && a.ObservedLimb == b.ObservedLimb && a.From == b.From &&
         a.HorizonDistanceNm == b.HorizonDistanceNm;
}

// Needs the shots worked already: it takes their Ho and their intercepts, each from the DR of its
// own time. What the fit then gives is an offset from the computed curve, which is applied at the
// middle time to make one Ho for the whole run.
WorkedRun WorkRun(const std::vector<size_t>& shots, const std::vector<SightEntry>& sights,
                  const std::vector<WorkedSight>& worked, const DrPlot& plot) {
  WorkedRun run;
  run.Shots = shots;
  std::vector<almanac::Instant> times;
  std::vector<double> ho, intercepts;
  for (size_t k : shots) {
    times.push_back(sights[k].Time);
    ho.push_back(worked[k].Altitude.HoDeg);
    intercepts.push_back(worked[k].AtDr.InterceptNm);  // a minute of arc is a mile
  }
  run.Fit = FitRun(times, ho, intercepts);
  const almanac::Body& body = sights[shots.front()].Body;
  // This call also fills run.Place, which InterceptAt reads below.
  const double hc = ComputedAltitudeDeg(body, plot, run.Fit.Middle, &run.Place);
  // The computed altitude's rate, by its change over the minute about the middle.
  run.ComputedSlopeArcminPerMin = (ComputedAltitudeDeg(body, plot, Later(run.Fit.Middle, 30)) -
                                   ComputedAltitudeDeg(body, plot, Later(run.Fit.Middle, -30))) *
                                  60;
  run.Dr = plot.At(run.Fit.Middle);
  // The fitted Ho is Hc plus the run's intercept: with Hc 40° and an intercept of 3', Ho is
  // 40.05°.
  run.AtDr =
      InterceptAt(run.Dr, run.Place.GhaDeg, run.Place.DecDeg, hc + run.Fit.InterceptArcmin / 60);
  return run;
}

// The fix's lines: each run of shots one line at its middle time, each other
// sight its own.
void MakeLines(WorkedLog& working, const std::vector<SightEntry>& sights, const DrPlot& plot,
               bool eachShot) {
  if (!eachShot) {
    std::vector<almanac::Instant> times;
    for (const SightEntry& s : sights) times.push_back(s.Time);
    const std::vector<std::vector<size_t>> runs =
        FindRuns(times, [&](size_t a, size_t b) { return ShotsAlike(sights[a], sights[b]); });
    // Sized before the threads start, so that each writes only its own elements and the vector
    // never moves under them.
    working.Runs.resize(runs.size());
    ParallelFor(runs.size(), [&](size_t begin, size_t end) {
      for (size_t r = begin; r < end; ++r)
        working.Runs[r] = WorkRun(runs[r], sights, working.Sights, plot);
    });
  }
  working.LineOfSight.assign(sights.size(), 0);
  std::vector<std::optional<size_t>> runOf(sights.size());
  for (size_t r = 0; r < working.Runs.size(); ++r)
    for (size_t k : working.Runs[r].Shots) runOf[k] = r;
  for (size_t k = 0; k < sights.size(); ++k) {
    // A later shot of a run takes the line of the run's first shot, whose number is already set
    // because a run's places ascend. With sights 0 to 4 and a run of 1, 2 and 3, the sights' lines
    // are 0, 1, 1, 1 and 2.
    if (runOf[k] && working.Runs[*runOf[k]].Shots.front() != k) {
      working.LineOfSight[k] = working.LineOfSight[working.Runs[*runOf[k]].Shots.front()];
      continue;
    }
    working.LineOfSight[k] = working.Lines.size();
    FixLine line{{}, k, runOf[k]};
    if (runOf[k]) {
      const WorkedRun& run = working.Runs[*runOf[k]];
      // Hc here is the one at the middle time, so this is the same Ho that WorkRun used.
      line.Sight = {run.Fit.Middle, run.Place.GhaDeg, run.Place.DecDeg,
                    run.AtDr.HcDeg + run.Fit.InterceptArcmin / 60};
    } else {
      const WorkedSight& w = working.Sights[k];
      line.Sight = {sights[k].Time, w.Place.GhaDeg, w.Place.DecDeg, w.Altitude.HoDeg};
    }
    working.Lines.push_back(line);
  }
}

}  // namespace

double ComputedAltitudeDeg(const almanac::Body& body, const DrPlot& plot,
                           const almanac::Instant& when, almanac::Place* place) {
  const almanac::Place p = almanac::PlaceOf(body, when);
  if (place) *place = p;
  // The Ho of 0 bears only on the intercept, which is dropped; Hc comes from the position and the
  // body's place.
  return InterceptAt(plot.At(when), p.GhaDeg, p.DecDeg, 0).HcDeg;
}

WorkedSight ObserveSight(const Observer& observer, const SightEntry& sight) {
  WorkedSight w;
  w.Place = almanac::PlaceOf(sight.Body, sight.Time);
  Observation obs;
  obs.HsDeg = sight.HsDeg;
  obs.IndexErrorArcmin = observer.IndexErrorArcmin;
  obs.HeightOfEyeM = observer.HeightOfEyeM;
  obs.From = sight.From;
  obs.HorizonDistanceNm = sight.HorizonDistanceNm;
  obs.TemperatureC = observer.TemperatureC;
  obs.PressureHpa = observer.PressureHpa;
  // A body whose place carries no semidiameter or parallax is corrected with zero for it.
  obs.SdArcmin = w.Place.SdArcmin.value_or(0);
  obs.HpArcmin = w.Place.HpArcmin.value_or(0);
  obs.ObservedLimb = sight.ObservedLimb;
  w.Altitude = CorrectAltitude(obs);
  if (w.Altitude.ApparentDeg < kLowestAltitudeDeg)
    throw SightRefused(0, "the apparent altitude " + DegMinText(w.Altitude.ApparentDeg) +
                              " (Hs less index error and dip) is below the horizon");
  // Checked apart from the apparent altitude, because the corrections between the two can lower a
  // sight that passed the first test.
  if (w.Altitude.HoDeg < kLowestAltitudeDeg)
    throw SightRefused(0, "Ho " + DegMinText(w.Altitude.HoDeg) +
                              " is below the horizon, lower than any sight is taken");
  return w;
}

WorkedSight WorkSight(const Observer& observer, const Position& dr, const SightEntry& sight) {
  WorkedSight w = ObserveSight(observer, sight);
  w.Dr = dr;
  w.AtDr = InterceptAt(w.Dr, w.Place.GhaDeg, w.Place.DecDeg, w.Altitude.HoDeg);
  if (w.AtDr.HcDeg < kLowestAltitudeDeg)
    throw SightRefused(0, sight.Body.Name + " is below the horizon at the DR (Hc " +
                              DegMinText(w.AtDr.HcDeg) + ")");
  // 300 miles is 5° of altitude: Ho 45.5° against Hc 40° makes 330 and is refused.
  if (std::fabs(w.AtDr.InterceptNm) > kLargestInterceptNm)
    throw SightRefused(0, "Hs is impossible from the DR: Ho " + DegMinText(w.Altitude.HoDeg) +
                              " against Hc " + DegMinText(w.AtDr.HcDeg) +
                              " (check the body, the time and the DR)");
  // Polaris is known by its exact name and is never marked as a meridian sight, so the two flags
  // exclude each other. Either one gives a latitude, worked at the DR's longitude.
  w.Polaris = sight.Body.Name == "Polaris";
  w.Meridian = !w.Polaris && MeridianAngle(w.AtDr.LhaDeg) <= kMeridianWindowDeg;
  if (w.Polaris || w.Meridian)
    w.LatitudeDeg =
        LatitudeAtLongitude(w.Altitude.HoDeg, w.Place.DecDeg, w.AtDr.LhaDeg, w.Dr.LatDeg);
  return w;
}

WorkedLog WorkSights(const Observer& observer, const DrPlot& drPlot,
                     const std::vector<SightEntry>& sights, const FixRequest& request) {
  const Track& dr = drPlot.Start();
  // Must come before the calls to front() below, which need at least one sight.
  if (sights.empty()) throw std::invalid_argument("a fix needs at least one sight");
  // The log need not be in order of time, so the earliest and latest sights are searched for. The
  // same pass refuses the first entry in the log that lies too far from the DR's time.
  almanac::Instant first = sights.front().Time, last = sights.front().Time;
  for (size_t k = 0; k < sights.size(); ++k) {
    const almanac::Instant& t = sights[k].Time;
    if (!request.LongRun && std::fabs(HoursBetween(dr.Time, t)) > kLongestRunHours)
      throw SightRefused(k, TooFar(t, dr.Time, "the DR time"));
    if (HoursBetween(last, t) > 0) last = t;
    if (HoursBetween(t, first) > 0) first = t;
  }
  const almanac::Instant fixTime = request.At.value_or(last);
  // Both ends are tested, which covers the sights between them. With sights at 0 and 20 hours, a
  // fix at 30 hours is refused for the first sight, though the last is only 10 hours off.
  if (!request.LongRun)
    for (const bool isFirst : {true, false}) {
      const almanac::Instant& end = isFirst ? first : last;
      if (std::fabs(HoursBetween(end, fixTime)) > kLongestRunHours)
        throw RunRefused(RunRefused::About::FixTime,
                         TooFar(fixTime, end, isFirst ? "the first sight" : "the last sight"));
    }
  // Widened to take in the DR's time, the sights and the fix's time, so that checking the two ends
  // covers every run along a single track.
  almanac::Instant earliest = HoursBetween(dr.Time, first) < 0 ? first : dr.Time;
  almanac::Instant latest = HoursBetween(dr.Time, last) > 0 ? last : dr.Time;
  if (HoursBetween(fixTime, earliest) > 0) earliest = fixTime;
  if (HoursBetween(latest, fixTime) > 0) latest = fixTime;
  std::vector<DrMark> marks;
  for (const SightEntry& s : sights)
    if (s.Dr) marks.push_back({s.Time, *s.Dr});
  const DrPlot plot = drPlot.WithMarks(std::move(marks));
  // The two ends settle the matter only for a single rhumb line. With several courses or marks the
  // latitude may turn back between them, so each time that needs a DR is checked.
  if (plot.OneTrack()) {
    CheckRunClearOfPoles(dr, earliest, latest);
  } else {
    std::vector<almanac::Instant> times{fixTime};
    for (const SightEntry& s : sights) times.push_back(s.Time);
    CheckPlotClearOfPoles(plot, times);
  }

  WorkedLog working;
  working.Plot = plot;
  working.Sights.resize(sights.size());
  ParallelFor(sights.size(), [&](size_t begin, size_t end) {
    for (size_t k = begin; k < end; ++k) {
      try {
        working.Sights[k] = WorkSight(observer, plot.At(sights[k].Time), sights[k]);
      } catch (const SightRefused& refused) {
        // WorkSight knows no place in the log and throws index 0; the true one is put in here. A
        // stretch stops at its first refusal and ParallelFor rethrows that of the lowest stretch,
        // so the first bad sight in the log is named.
        throw SightRefused(k, refused.what());
      }
    }
  });
  // Before the lines are carried, since the runs are worked with the bodies' true places and the
  // DR of their own times.
  MakeLines(working, sights, plot, request.EachShot);
  working.FixTrack = dr;
  if (!plot.OneTrack()) {
    // Held still at the fix's DR, every line carried there.
    working.FixTrack = {plot.At(fixTime), fixTime, 0, 0};
    working.LinesCarried = true;
    for (FixLine& line : working.Lines) {
      // Only the body's GHA and declination are moved; the line keeps its Ho and its time.
      const CarriedBody carried = CarryLine(line.Sight.GhaDeg, line.Sight.DecDeg,
                                            plot.At(line.Sight.Time), working.FixTrack.At);
      line.Sight.GhaDeg = carried.GhaDeg;
      line.Sight.DecDeg = carried.DecDeg;
    }
  }
  // Copied in the order of working.Lines, so that the fix's per-line values match them by index.
  std::vector<LineSight> lines;
  for (const FixLine& line : working.Lines) lines.push_back(line.Sight);
  working.Result = LeastSquaresFix(lines, working.FixTrack, fixTime);
  return working;
}

}  // namespace sextaro::fix
