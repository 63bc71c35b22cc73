#include "fix/DrPlot.h"

#include <algorithm>

namespace sextaro::fix {

namespace {

bool Before(const almanac::Instant& a, const almanac::Instant& b) {
  return HoursBetween(a, b) > 0;
}

}  // namespace

DrPlot::DrPlot(const Track& start) : start_(start) {}

DrPlot::DrPlot(const Track& start, std::vector<CourseChange> changes, std::vector<DrMark> marks)
    : start_(start), changes_(std::move(changes)), marks_(std::move(marks)) {}

DrPlot DrPlot::WithMarks(std::vector<DrMark> marks) const {
  DrPlot plot = *this;
  plot.marks_.insert(plot.marks_.end(), marks.begin(), marks.end());
  return plot;
}

Position DrPlot::At(const almanac::Instant& when) const {
  bool reachesPole = false;
  return Run(when, reachesPole);
}

bool DrPlot::ReachesPole(const almanac::Instant& when) const {
  bool reachesPole = false;
  Run(when, reachesPole);
  return reachesPole;
}

Position DrPlot::Run(const almanac::Instant& when, bool& reachesPole) const {
  // The mark to run from: the latest at or before `when`, else the earliest.
  DrMark from{start_.Time, start_.At};
  for (const DrMark& m : marks_) {
    const bool fromPrecedes = !Before(when, from.Time);
    const bool markPrecedes = !Before(when, m.Time);
    if (markPrecedes ? !fromPrecedes || !Before(m.Time, from.Time)
                     : !fromPrecedes && Before(m.Time, from.Time))
      from = m;
  }
  // The stretches between `from` and `when` that the course changes cut,
  // each run on the course in force over it: that of the last change at or
  // before its earlier end, the track's before the first.
  std::vector<almanac::Instant> ends{from.Time};
  for (const CourseChange& c : changes_)
    if (Before(std::min(from.Time, when, Before), c.Time) &&
        Before(c.Time, std::max(from.Time, when, Before)))
      ends.push_back(c.Time);
  if (Before(when, from.Time)) std::reverse(ends.begin() + 1, ends.end());
  ends.push_back(when);
  Position p = from.At;
  for (size_t k = 0; k + 1 < ends.size(); ++k) {
    const almanac::Instant& earlier = Before(ends[k], ends[k + 1]) ? ends[k] : ends[k + 1];
    double course = start_.CourseDeg, speed = start_.SpeedKn;
    for (const CourseChange& c : changes_)
      if (!Before(earlier, c.Time)) course = c.CourseDeg, speed = c.SpeedKn;
    const double runNm = speed * HoursBetween(ends[k], ends[k + 1]);
    reachesPole = reachesPole || RhumbReachesPole(p, course, runNm);
    p = AlongRhumb(p, course, runNm);
  }
  return p;
}

}  // namespace sextaro::fix
