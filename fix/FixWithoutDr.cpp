#include "fix/FixWithoutDr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "angles/AngleMath.h"
#include "fix/LinesAtTrial.h"
#include "fix/ParallelFor.h"

namespace sextaro::fix {

namespace {

using angles::ToDeg;
using angles::ToRad;

using Vector = std::array<double, 3>;

Vector VectorOf(const Position& p) {
  const double lat = ToRad(p.LatDeg), lon = ToRad(p.LonDeg);
  return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

Position PositionOf(const Vector& v) {
  return {ToDeg(std::atan2(v[2], std::hypot(v[0], v[1]))), ToDeg(std::atan2(v[1], v[0]))};
}

double Dot(const Vector& a, const Vector& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vector Cross(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// A circle of equal altitude: its centre, the body's geographic position,
// advanced along the run to the fix's time, and the sine of its altitude
// (the cosine of its radius).
struct Circle {
  Vector Centre;
  double SinAltitude = 0;
};

Circle CircleOf(const LineSight& s, const Track& track, const almanac::Instant& fixTime) {
  const Position gp{s.DecDeg, angles::Wrap180(-s.GhaDeg)};
  const double runNm = track.SpeedKn * HoursBetween(s.Time, fixTime);
  const Position advanced =
      RhumbReachesPole(gp, track.CourseDeg, runNm) ? gp : AlongRhumb(gp, track.CourseDeg, runNm);
  return {VectorOf(advanced), std::sin(ToRad(s.HoDeg))};
}

// The points x on both circles: x = a g1 + b g2 + t (g1 x g2) with x.g1 =
// s1, x.g2 = s2 and |x| = 1, so that a s1 + b s2 + t^2 (1 - q^2) = 1 for q
// = g1.g2. None for circles that do not meet or share a centre.
std::vector<Position> Crossings(const Circle& one, const Circle& two) {
  const double q = Dot(one.Centre, two.Centre);
  const double sin2 = 1 - q * q;
  if (sin2 < 1e-12) return {};
  const double a = (one.SinAltitude - two.SinAltitude * q) / sin2;
  const double b = (two.SinAltitude - one.SinAltitude * q) / sin2;
  const double t2 = (1 - a * one.SinAltitude - b * two.SinAltitude) / sin2;
  if (t2 < 0) return {};
  const Vector n = Cross(one.Centre, two.Centre);
  std::vector<Position> points;
  for (double t : {std::sqrt(t2), -std::sqrt(t2)}) {
    Vector x;
    for (size_t k = 0; k < 3; ++k) x[k] = a * one.Centre[k] + b * two.Centre[k] + t * n[k];
    points.push_back(PositionOf(x));
  }
  return points;
}

// Up to kMostStartSights sights whose circles' centres lie farthest apart:
// each next one the farthest from those taken.
std::vector<size_t> StartSights(const std::vector<Circle>& circles) {
  std::vector<size_t> taken{0};
  std::vector<double> nearest(circles.size(), 2.0);  // the least 1 - cos to any taken
  while (taken.size() < std::min(kMostStartSights, circles.size())) {
    size_t farthest = 0;
    for (size_t k = 0; k < circles.size(); ++k) {
      nearest[k] = std::min(nearest[k], 1 - Dot(circles[k].Centre, circles[taken.back()].Centre));
      if (nearest[k] > nearest[farthest]) farthest = k;
    }
    if (nearest[farthest] < 1e-12) break;  // the rest share a centre with one taken
    taken.push_back(farthest);
  }
  return taken;
}

// The track through `at` at the fix's time, so that the least-squares fix
// starts there.
std::optional<Track> TrackThrough(const Position& at, const Track& track,
                                  const almanac::Instant& fixTime) {
  const double backNm = -track.SpeedKn * HoursBetween(track.Time, fixTime);
  if (RhumbReachesPole(at, track.CourseDeg, backNm)) return std::nullopt;
  Track through = track;
  through.At = AlongRhumb(at, track.CourseDeg, backNm);
  return through;
}

// The least-squares fix of `sights` from `start`, when it settles on lines
// that cross.
std::optional<Fix> SettleFrom(const Position& start, const std::vector<LineSight>& sights,
                              const Track& track, const almanac::Instant& fixTime) {
  const std::optional<Track> through = TrackThrough(start, track, fixTime);
  if (!through) return std::nullopt;
  Fix fix = LeastSquaresFix(sights, *through, fixTime);
  if (fix.Outcome != FixOutcome::Fix || !TrackThrough(fix.At, track, fixTime)) return std::nullopt;
  for (size_t k = 0; k < sights.size(); ++k)
    if (sights[k].HoDeg - fix.ResidualsNm[k] / 60 < kLowestAltitudeDeg) return std::nullopt;
  return fix;
}

bool Near(const std::vector<Position>& found, const Position& p) {
  return std::any_of(found.begin(), found.end(),
                     [&](const Position& f) { return DistanceNm(f, p) < kSameFixNm; });
}

}  // namespace

std::vector<FoundFix> FixesWithoutDr(const std::vector<LineSight>& sights, const Track& track,
                                     const almanac::Instant& fixTime) {
  std::vector<Circle> circles;
  circles.reserve(sights.size());
  for (const LineSight& s : sights) circles.push_back(CircleOf(s, track, fixTime));
  const std::vector<size_t> chosen = StartSights(circles);
  std::vector<LineSight> few;
  for (size_t k : chosen) few.push_back(sights[k]);

  std::vector<Position> starts;
  for (size_t i = 0; i < chosen.size(); ++i)
    for (size_t j = i + 1; j < chosen.size(); ++j)
      for (const Position& p : Crossings(circles[chosen[i]], circles[chosen[j]]))
        starts.push_back(p);
  for (size_t k : chosen) starts.push_back(PositionOf(circles[k].Centre));

  // Settled with the few, then with all.
  std::vector<Position> settledFew;
  for (const Position& start : starts) {
    if (Near(settledFew, start)) continue;
    if (const std::optional<Fix> f = SettleFrom(start, few, track, fixTime))
      if (!Near(settledFew, f->At)) settledFew.push_back(f->At);
  }
  std::vector<FoundFix> found;
  std::vector<Position> settled;
  for (const Position& start : settledFew) {
    const std::optional<Fix> f = few.size() == sights.size()
                                     ? SettleFrom(start, few, track, fixTime)
                                     : SettleFrom(start, sights, track, fixTime);
    if (!f || Near(settled, f->At)) continue;
    settled.push_back(f->At);
    found.push_back(
        {f->At,
         std::sqrt(SumOfSquares(f->ResidualsNm) / static_cast<double>(f->ResidualsNm.size())),
         f->LargestResidualNm});
  }
  std::stable_sort(found.begin(), found.end(), [](const FoundFix& a, const FoundFix& b) {
    return std::round(a.RmsResidualNm * 100) < std::round(b.RmsResidualNm * 100);
  });
  return found;
}

bool Admitted(const FoundFix& found) {
  return found.LargestResidualNm <= kDisagreeNm;
}

DrFreeWork WorkSightsWithoutDr(const Observer& observer, const Track& dr,
                               const std::vector<SightEntry>& sights, const FixRequest& request) {
  if (sights.size() < 2)
    throw RunRefused(RunRefused::About::Dr,
                     "no lat and lon: a fix from the lines alone needs two sights or more (one "
                     "gives a line of position, and no point on it)");
  std::vector<LineSight> lines(sights.size());
  almanac::Instant last = sights.front().Time;
  for (const SightEntry& s : sights)
    if (HoursBetween(last, s.Time) > 0) last = s.Time;
  ParallelFor(sights.size(), [&](size_t begin, size_t end) {
    for (size_t k = begin; k < end; ++k) {
      try {
        const WorkedSight w = ObserveSight(observer, sights[k]);
        lines[k] = {sights[k].Time, w.Place.GhaDeg, w.Place.DecDeg, w.Altitude.HoDeg};
      } catch (const SightRefused& refused) {
        throw SightRefused(k, refused.what());
      }
    }
  });
  // As WorkSights takes it: the time asked for, or the last sight's.
  const almanac::Instant fixTime = request.At.value_or(last);
  DrFreeWork work;
  work.Found = FixesWithoutDr(lines, dr, fixTime);
  if (work.Found.empty())
    throw NoCommonPoint(
        "no fix: from no DR the lines meet nowhere at the " +
        std::to_string(static_cast<int>(kNoFixCrossingDeg)) +
        " deg a fix needs (one body's lines a short time apart, or a wrong body, time or "
        "altitude)");
  work.FromFix = *TrackThrough(work.Found.front().At, dr, fixTime);
  work.Working = WorkSights(observer, work.FromFix, sights, request);
  return work;
}

}  // namespace sextaro::fix
