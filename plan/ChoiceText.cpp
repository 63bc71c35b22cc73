/*
 * Puts a choice of bodies into words. ReasonOf builds the parts, a summary and the figures behind
 * it, and ReasonText joins those same parts into one line, so the two forms cannot disagree.
 */
#include "plan/ChoiceText.h"

#include <cmath>
#include <cstdio>

namespace sextaro::plan {

namespace {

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

// "Zn 12°, 144°, 252°, gaps within 13° of 120°", "Zn 144° and 236°, 92° apart"
std::string Azimuths(const Choice& c) {
  // The indexing relies on two bodies for a pair and three otherwise; ReasonOf comes here only
  // after ruling out an empty choice.
  const std::vector<SkyBody>& b = c.Bodies;
  if (c.Kind == ChoiceKind::Pair) {
    return "Zn " + Degrees(b[0].ZnDeg) + " and " + Degrees(b[1].ZnDeg) + ", " +
           Degrees(c.ApartDeg) + " apart";
  }
  return "Zn " + Degrees(b[0].ZnDeg) + ", " + Degrees(b[1].ZnDeg) + ", " + Degrees(b[2].ZnDeg) +
         ", gaps within " + Degrees(c.GapDepartureDeg) + " of 120°";
}

// "Hc 25° to 52°, mag -1.5 to 1.3"
std::string Ranges(const Choice& c) {
  return "Hc " + Degrees(c.LowestHcDeg) + " to " + Degrees(c.HighestHcDeg) + ", mag " +
         MagnitudeText(c.BrightestMag) + " to " + MagnitudeText(c.FaintestMag);
}

}  // namespace

ChoiceReason ReasonOf(const Choice& choice) {
  // With no figures in the result, ReasonText returns the summary alone, without a colon.
  if (choice.Bodies.empty()) {
    return {std::string(choice.Kind == ChoiceKind::Three ? "no three" : "no two") +
                " bodies between " + Degrees(kChosenLowestDeg) + " and " +
                Degrees(kChosenHighestDeg),
            {}};
  }
  return {Names(choice.Bodies), {Azimuths(choice), Ranges(choice)}};
}

std::string ReasonText(const Choice& choice) {
  const ChoiceReason reason = ReasonOf(choice);
  std::string text = reason.Summary;
  for (std::size_t i = 0; i < reason.Figures.size(); ++i)
    text += (i == 0 ? ": " : "; ") + reason.Figures[i];
  return text;
}

std::string MagnitudeText(double mag) {
  // Rounding has to come before the addition: -0.04 rounds to -0.0, and adding 0.0 makes that
  // plain zero. Given -0.04 itself, the format would still print "-0.0".
  return Text("%.1f", std::round(mag * 10) / 10 + 0.0);  // + 0.0: no "-0.0"
}

}  // namespace sextaro::plan
