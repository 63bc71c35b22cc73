// The dead-reckoning plot of a voyage as a navigator keeps it: a position at
// a time, the course and speed from then on, the changes of course and speed
// along the way, and the DR positions written down beside some sights, from
// each of which the plot starts again.
#pragma once

#include <vector>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"

namespace sextaro::fix {

// A new course and speed from a time on.
struct CourseChange {
  almanac::Instant Time;
  double CourseDeg = 0;
  double SpeedKn = 0;
};

// A DR position written down at a time.
struct DrMark {
  almanac::Instant Time;
  Position At;
};

class DrPlot {
 public:
  DrPlot() = default;
  // The track alone: one course and speed throughout (not explicit: a
  // track is a plot).
  DrPlot(const Track& start);
  // `changes` at or after the track's time, in time order (the reader sees
  // to it); the track's course and speed hold before the first.
  DrPlot(const Track& start, std::vector<CourseChange> changes, std::vector<DrMark> marks = {});

  // The DR at `when`: run from the latest mark (the track's own position is
  // the first) at or before it, or back from the earliest when it precedes
  // them all, along the course and speed in force over each stretch.
  Position At(const almanac::Instant& when) const;

  // Whether the run to `when` meets a pole on a course other than along a
  // meridian, where its longitude is undefined (RhumbReachesPole).
  bool ReachesPole(const almanac::Instant& when) const;

  // One course and speed from one position: the track tells it all.
  bool OneTrack() const { return changes_.empty() && marks_.empty(); }
  const Track& Start() const { return start_; }

  // The same plot with these marks as well.
  DrPlot WithMarks(std::vector<DrMark> marks) const;

 private:
  Position Run(const almanac::Instant& when, bool& reachesPole) const;

  Track start_;
  std::vector<CourseChange> changes_;
  std::vector<DrMark> marks_;
};

}  // namespace sextaro::fix
