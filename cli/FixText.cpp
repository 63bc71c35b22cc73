/*
 * Turns positions, distances and residuals into the strings that the fix command's text is put
 * together from.
 */
#include "cli/FixText.h"

#include <cstdio>

#include "angles/AngleWriter.h"
#include "cli/WrapWords.h"

namespace sextaro::cli {

std::string PositionText(const fix::Position& p) {
  return angles::LatText(p.LatDeg) + " " +
         (fix::AtPole(p) ? std::string("(longitude undefined at the pole)")
                         : angles::LonText(p.LonDeg));
}

std::string NmText(double nm) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f NM", nm);
  return text;
}

// The plus in the format gives a positive value its sign too, so a residual's side can be read
// from the text alone.
std::string SignedNm(double nm) {
  return angles::Tenths("%+.1f", nm);
}

void WriteResiduals(std::ostream& out, const std::vector<double>& residualsNm) {
  std::string values;
  for (double r : residualsNm) values += (values.empty() ? "" : " ") + SignedNm(r);
  const std::string indent(15, ' ');
  bool first = true;
  // The label and the indent are both 15 characters wide, which leaves 65 of the 80 columns for
  // values and keeps continued rows under the first value.
  for (const std::string& line : WrapWords(values + " NM", 80 - indent.size())) {
    out << (first ? "  residuals    " : indent) << line << '\n';
    first = false;
  }
}

}  // namespace sextaro::cli
