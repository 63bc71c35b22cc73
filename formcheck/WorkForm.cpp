/*
 * Decides which lines may stand on a form and finds a method by its word. NotOnForm asks first
 * whether a line needs a sight, then whether the method applies its correction, then whether the
 * body has such a line, and gives the first reason that holds.
 */
#include "formcheck/WorkForm.h"

namespace sextaro::formcheck {

namespace {

using almanac::BodyKind;

bool FromTheSight(Line line) {
  switch (line) {
    case Line::Gha:
    case Line::Dec:
    case Line::Ho:
      return false;  // the form's starting values when it has no sight
    default:
      // Relies on the order of Line: what stands before ApLon is worked from the sight, so dip
      // gives true and lha false. A line inserted on the wrong side of ApLon would get the wrong
      // answer.
      return line < Line::ApLon;
  }
}

}  // namespace

std::optional<sextaro::Method> MethodOfWord(const std::string& word) {
  for (sextaro::Method m : {sextaro::Method::D, sextaro::Method::DT, sextaro::Method::DTL})
    if (MethodWord(m) == word) return m;
  return std::nullopt;
}

std::optional<std::string> NotOnForm(Line line, const WorkForm& form) {
  if (FromTheSight(line) && !form.Sight) return "is worked from the [sight], and the form has none";
  if ((line == Line::TDiff || line == Line::DeltaT || line == Line::DeltaTCorr) &&
      form.Method == sextaro::Method::D)
    return "method d applies no t correction";
  if ((line == Line::LDiff || line == Line::DeltaL || line == Line::DeltaLCorr) &&
      form.Method != sextaro::Method::DTL)
    return "only method dtl applies an L correction";
  // Without a sight there is no body to test. The lines tested below all need the sight, so they
  // were refused at the top.
  if (!form.Sight) return std::nullopt;
  const almanac::Body& body = form.Sight->Body;
  const BodyKind kind = body.Kind;
  const bool wanders = kind == BodyKind::Moon || kind == BodyKind::Planet;
  if ((line == Line::V || line == Line::VCorr) && !wanders)
    return "the almanac gives v for the Moon and the planets, not for " + body.Name;
  if (line == Line::Sha && kind != BodyKind::Star) return body.Name + " has no SHA";
  if ((line == Line::DecHour || line == Line::D || line == Line::DCorr) && kind == BodyKind::Star)
    return "a star's declination is read from the page whole";
  if (line == Line::Sd && kind != BodyKind::Sun && kind != BodyKind::Moon)
    return "only the Sun and the Moon are observed by a limb";
  if (line == Line::Parallax && kind == BodyKind::Star) return "a star has no parallax";
  return std::nullopt;
}

}  // namespace sextaro::formcheck
