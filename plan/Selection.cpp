#include "plan/Selection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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
  return kDegreesPerMagnitude * std::max(body.Mag, kBrightEnough);
}

// 0 to 180.
double AzimuthDifference(double a, double b) {
  return angles::Fold180(a - b);
}

// The three gaps between azimuths round the horizon, from the lowest Zn.
struct Spread {
  double Gaps[3];
  double Departure;  // largest |gap - 120|
};

Spread SpreadOf(const std::vector<SkyBody>& three) {
  Spread s{};
  for (int i = 0; i < 3; ++i) {
    const double gap =
        three[static_cast<size_t>((i + 1) % 3)].ZnDeg - three[static_cast<size_t>(i)].ZnDeg;
    s.Gaps[i] = gap < 0 ? gap + 360 : gap;
    s.Departure = std::max(s.Departure, std::fabs(s.Gaps[i] - 120));
  }
  return s;
}

std::string Text(const char* format, double a) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, a);
  return buffer;
}

std::string Degrees(double d) {
  return Text("%.0f°", d);
}

std::string Names(const std::vector<SkyBody>& bodies) {
  std::string names;
  for (const SkyBody& b : bodies) names += (names.empty() ? "" : ", ") + b.Name;
  return names;
}

// "Hc 25° to 52°, mag -1.5 to 1.3"
std::string Ranges(const std::vector<SkyBody>& bodies) {
  const auto [lowHc, highHc] =
      std::minmax_element(bodies.begin(), bodies.end(),
                          [](const SkyBody& x, const SkyBody& y) { return x.HcDeg < y.HcDeg; });
  const auto [bright, faint] =
      std::minmax_element(bodies.begin(), bodies.end(),
                          [](const SkyBody& x, const SkyBody& y) { return x.Mag < y.Mag; });
  return "Hc " + Degrees(lowHc->HcDeg) + " to " + Degrees(highHc->HcDeg) + ", mag " +
         MagnitudeText(bright->Mag) + " to " + MagnitudeText(faint->Mag);
}

}  // namespace

std::string MagnitudeText(double mag) {
  return Text("%.1f", std::round(mag * 10) / 10 + 0.0);  // + 0.0: no "-0.0"
}

std::vector<SkyBody> ListedBodies(std::vector<SkyBody> bodies) {
  std::erase_if(bodies, [](const SkyBody& b) {
    return b.HcDeg < kListedLowestDeg || b.HcDeg > kListedHighestDeg;
  });
  std::sort(bodies.begin(), bodies.end(), [](const SkyBody& x, const SkyBody& y) {
    return x.Mag != y.Mag ? x.Mag < y.Mag : x.Name < y.Name;
  });
  return bodies;
}

Choice BestThree(const std::vector<SkyBody>& bodies) {
  const std::vector<SkyBody> candidates = Candidates(bodies);
  Choice best;
  best.Reason = "no three bodies between 15° and 70°";
  double bestCost = INFINITY;
  const size_t n = candidates.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      for (size_t k = j + 1; k < n; ++k) {
        const std::vector<SkyBody> three{candidates[i], candidates[j], candidates[k]};
        const double cost = SpreadOf(three).Departure + BrightnessCost(three[0]) +
                            BrightnessCost(three[1]) + BrightnessCost(three[2]);
        if (cost < bestCost) {
          bestCost = cost;
          best.Bodies = three;
        }
      }
    }
  }
  if (best.Bodies.empty()) return best;
  const Spread spread = SpreadOf(best.Bodies);
  best.Reason = Names(best.Bodies) + ": Zn " + Degrees(best.Bodies[0].ZnDeg) + ", " +
                Degrees(best.Bodies[1].ZnDeg) + ", " + Degrees(best.Bodies[2].ZnDeg) +
                ", gaps within " + Degrees(spread.Departure) + " of 120°; " + Ranges(best.Bodies);
  return best;
}

Choice BestPair(const std::vector<SkyBody>& bodies) {
  const std::vector<SkyBody> candidates = Candidates(bodies);
  Choice best;
  best.Reason = "no two bodies between 15° and 70°";
  double bestCost = INFINITY;
  for (size_t i = 0; i < candidates.size(); ++i) {
    for (size_t j = i + 1; j < candidates.size(); ++j) {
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
  best.Reason = Names(best.Bodies) + ": Zn " + Degrees(best.Bodies[0].ZnDeg) + " and " +
                Degrees(best.Bodies[1].ZnDeg) + ", " +
                Degrees(AzimuthDifference(best.Bodies[0].ZnDeg, best.Bodies[1].ZnDeg)) +
                " apart; " + Ranges(best.Bodies);
  return best;
}

}  // namespace sextaro::plan
