/*
 * Chooses the bodies to observe by trying every combination of candidates and keeping the one of
 * least cost. The cost adds a departure from the ideal spread of azimuths, in degrees, to a
 * brightness term converted to degrees, so a fainter body must earn its place by a better spread.
 * Candidates come sorted by azimuth, which the gap calculation depends on. ListedBodies is
 * separate, with altitude limits and an order of its own.
 */
#include "plan/Selection.h"

#include <algorithm>
#include <cmath>

#include "angles/AngleMath.h"

namespace sextaro::plan {

namespace {

bool Chosen(const SkyBody& body) {
  return body.HcDeg >= kChosenLowestDeg && body.HcDeg <= kChosenHighestDeg;
}

// The bodies that may be chosen, in order of azimuth.
std::vector<SkyBody> Candidates(const std::vector<SkyBody>& bodies) {
  std::vector<SkyBody> candidates;
  std::copy_if(bodies.begin(), bodies.end(), std::back_inserter(candidates), Chosen);
  std::sort(candidates.begin(), candidates.end(),
            [](const SkyBody& x, const SkyBody& y) { return x.ZnDeg < y.ZnDeg; });
  return candidates;
}

double BrightnessCost(const SkyBody& body) {
  // Smaller magnitudes are brighter, so the max makes bodies brighter than kBrightEnough cost the
  // same.
  return kDegreesPerMagnitude * std::max(body.Mag, kBrightEnough);
}

// 0 to 180.
double AzimuthDifference(double a, double b) {
  return angles::Fold180(a - b);
}

// The largest departure from 120° of the three gaps between azimuths round
// the horizon (the bodies in order of azimuth).
double GapDeparture(const std::vector<SkyBody>& three) {
  double departure = 0;
  for (size_t i = 0; i < 3; ++i) {
    const double gap = three[(i + 1) % 3].ZnDeg - three[i].ZnDeg;
    // The gap that passes north comes out negative and needs a full turn. Azimuths 12, 144 and 252
    // give gaps of 132, 108 and 120, so the departure is 12.
    departure = std::max(departure, std::fabs((gap < 0 ? gap + 360 : gap) - 120));
  }
  return departure;
}

// The ranges of altitude and magnitude of the chosen bodies.
void SetRanges(Choice& choice) {
  // The bodies must not be empty, as the iterators are dereferenced below; both callers return
  // before this if nothing was chosen.
  const auto [lowHc, highHc] =
      std::minmax_element(choice.Bodies.begin(), choice.Bodies.end(),
                          [](const SkyBody& x, const SkyBody& y) { return x.HcDeg < y.HcDeg; });
  const auto [bright, faint] =
      std::minmax_element(choice.Bodies.begin(), choice.Bodies.end(),
                          [](const SkyBody& x, const SkyBody& y) { return x.Mag < y.Mag; });
  choice.LowestHcDeg = lowHc->HcDeg;
  choice.HighestHcDeg = highHc->HcDeg;
  choice.BrightestMag = bright->Mag;
  choice.FaintestMag = faint->Mag;
}

}  // namespace

std::vector<SkyBody> ListedBodies(std::vector<SkyBody> bodies) {
  std::erase_if(bodies, [](const SkyBody& b) {
    return b.HcDeg < kListedLowestDeg || b.HcDeg > kListedHighestDeg;
  });
  std::sort(bodies.begin(), bodies.end(), [](const SkyBody& x, const SkyBody& y) {
    // The name settles equal magnitudes, so such bodies do not depend on the order of the input.
    return x.Mag != y.Mag ? x.Mag < y.Mag : x.Name < y.Name;
  });
  return bodies;
}

Choice BestThree(const std::vector<SkyBody>& bodies) {
  const std::vector<SkyBody> candidates = Candidates(bodies);
  Choice best;
  best.Kind = ChoiceKind::Three;
  double bestCost = INFINITY;
  const size_t n = candidates.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      for (size_t k = j + 1; k < n; ++k) {
        const std::vector<SkyBody> three{candidates[i], candidates[j], candidates[k]};
        const double cost = GapDeparture(three) + BrightnessCost(three[0]) +
                            BrightnessCost(three[1]) + BrightnessCost(three[2]);
        // On equal cost the combination met first stays, the one earlier in azimuth order.
        if (cost < bestCost) {
          bestCost = cost;
          best.Bodies = three;
        }
      }
    }
  }
  // Fewer than three candidates never enter the inner loop, and the empty list is how ReasonOf
  // knows there is no choice.
  if (best.Bodies.empty()) return best;
  best.GapDepartureDeg = GapDeparture(best.Bodies);
  SetRanges(best);
  return best;
}

Choice BestPair(const std::vector<SkyBody>& bodies) {
  const std::vector<SkyBody> candidates = Candidates(bodies);
  Choice best;
  best.Kind = ChoiceKind::Pair;
  double bestCost = INFINITY;
  for (size_t i = 0; i < candidates.size(); ++i) {
    for (size_t j = i + 1; j < candidates.size(); ++j) {
      // Position lines cross best at right angles. Pairs 40° and 140° apart both cost 50 here,
      // leaving brightness to decide between them.
      const double cost =
          std::fabs(AzimuthDifference(candidates[i].ZnDeg, candidates[j].ZnDeg) - 90) +
          BrightnessCost(candidates[i]) + BrightnessCost(candidates[j]);
      if (cost < bestCost) {
        bestCost = cost;
        best.Bodies = {candidates[i], candidates[j]};
      }
    }
  }
  if (best.Bodies.empty()) return best;
  best.ApartDeg = AzimuthDifference(best.Bodies[0].ZnDeg, best.Bodies[1].ZnDeg);
  SetRanges(best);
  return best;
}

}  // namespace sextaro::plan
