// The almanac's places for many instants at a time (a file of times, the
// sights of a fix, the evenings of a plan): the same values as PlaceOf and
// GhaAries of Almanac.h, within 1e-7 degree, at a small part of the cost once
// a body is asked for often within a few days.
//
// Each body's apparent place of date, with the equation of the equinoxes, is
// fitted over a span of kSpanDays of UT1 by a Chebyshev polynomial through
// the full theories at kFitNodes instants; the Earth's frame at those
// instants is computed once for all the bodies of the span. A body's first
// kDirectBeforeFit evaluations in a span come from the theories directly
// (as many as the fit costs), so that instants days apart cost no more than
// PlaceOf and a fit is made only where it pays.
//
// Not for use from two threads at once.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "almanac/Almanac.h"
#include "almanac/Chebyshev.h"
#include "almanac/DateFrame.h"
#include "almanac/SeenPlace.h"

namespace sextaro::almanac {

class FittedAlmanac {
 public:
  // 16 nodes over 8 days hold every body to 1e-8 degree of its theory (the
  // Moon; the others to 1e-9), at 2 evaluations a day; 12 nodes miss by 1.4e-7.
  static constexpr double kSpanDays = 8;
  static constexpr int kFitNodes = 16;
  static constexpr int kDirectBeforeFit = 16;

  Place PlaceOf(const Body& body, const Instant& instant);
  double GhaAries(const Instant& instant);

  // How many fits it holds now (for the tests: when it fits, and that it
  // forgets).
  std::size_t FitCount() const;

 private:
  struct SpanOfBody {
    int DirectCount = 0;
    std::optional<ChebyshevFit> Fit;
    double FitDeltaTSeconds = 0;  // the TT - UT1 of its nodes
  };

  // The body (none: Aries alone) at an instant, from the span's fit or from
  // its theory.
  SeenPlace SeenAt(const Body* body, const Instant& instant);
  // A span's node frames, at the TT - UT1 of the instant that first asked for
  // them: the fits are functions of TT, and an instant of another ΔT (the
  // model's changes within the span) is evaluated at its own TT.
  struct SpanFrames {
    std::vector<DateFrame> Frames;
    double DeltaTSeconds = 0;
  };
  const SpanFrames& NodeFrames(long span, const Instant& spanStart);

  std::map<std::pair<long, int>, SpanOfBody> spans_;  // by the MJD it starts and body
  std::map<long, SpanFrames> nodeFrames_;
};

}  // namespace sextaro::almanac
