/*
 * Turns a worked example's reduction into a filled-in WorkForm and prints that form as TOML.
 * ExampleForm reduces the table entry afresh on each call and rounds the results to the places a
 * navigator writes. WriteExampleForm builds the same form, then prints the method, the DR and the
 * lines the form holds, each value in the notation of its kind. No sight is attached, so the
 * checker takes GHA, Dec and Ho as its starting values.
 */
#include "formcheck/ExampleForms.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "angles/AngleWriter.h"
#include "examples/ExampleTable.h"
#include "navmath/Rounding.h"
#include "reduction/SightReduction.h"

namespace sextaro::formcheck {

namespace {

double Tenth(double x) {
  return std::round(x * 10) / 10;
}

const Example& ExampleNumber(int number) {
  if (number < 1 || number > kExampleCount) throw std::logic_error("no such worked example");
  return kExampleTable[static_cast<std::size_t>(number - 1)];
}

// The value as the TOML form holds it: angles and words in quotes, minutes
// and differences as numbers.
std::string TomlValue(LineKind kind, double value) {
  switch (kind) {
    case LineKind::Arcmin:
    case LineKind::Size:
    case LineKind::Bearing:
      // A Size line loses its sign here; the other two kinds keep theirs.
      return angles::Tenths("%.1f", kind == LineKind::Size ? std::fabs(value) : value);
    case LineKind::TableDiff: {
      char text[32];
      // Adding 0.0 turns a negative zero into plain zero: -0.004 rounds to -0 and would otherwise
      // print as "-0.00".
      std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100 + 0.0);
      return text;
    }
    default:
      return "\"" + ValueText(kind, value) + "\"";
  }
}

}  // namespace

WorkForm ExampleForm(int number) {
  const Example& example = ExampleNumber(number);
  const SightReduction sr = Reduce(example.Entries, example.Method, true);
  const WorkingValues& wv = sr.Working;
  WorkForm form;
  form.Name = "example " + std::to_string(number) + " (" + example.Title + " of HO-214)";
  form.Method = example.Method;
  form.DrLatDeg = sr.DrLat;
  form.DrLonDeg = sr.DrLon;
  // NotOnForm is handed the half-built form, so Name and Method must be set before the first fill.
  auto fill = [&](Line line, double value) {
    if (!NotOnForm(line, form)) form.At(line) = Given{value, form.Name};
  };
  const double decSign = sr.Dec < 0 ? -1 : 1;
  // Both altitudes are rounded before the intercept is taken, because the checker subtracts the
  // written values. Ho 30°10.04' and Hc 30°05.06' give 10.0 - 5.1 = 4.9, where the unrounded
  // difference would give 5.0.
  const double ho = RoundTenthMinute(sr.Ho);
  const double hc = RoundTenthMinute(sr.Hc);
  fill(Line::Gha, RoundTenthMinute(sr.Gha));
  fill(Line::Dec, RoundTenthMinute(sr.Dec));
  fill(Line::Ho, ho);
  fill(Line::ApLon, RoundTenthMinute(sr.ApLon));
  // Method d enters the table at the assumed position's LHA, the others start from the DR's.
  fill(Line::Lha, RoundTenthMinute(example.Method == Method::D ? sr.ApLha : sr.DrLha));
  fill(Line::AssumedLat, sr.ApLat);
  fill(Line::TabDec, decSign * wv.TabDec);
  fill(Line::DecIncrement, Tenth(wv.DecIncrement * 60));
  fill(Line::Names, sr.ContraryName ? 1 : 0);
  fill(Line::TabAlt, sr.Table.Alt);
  // The table entry counts its differences in hundredths, so 85 goes on the form as 0.85.
  fill(Line::DeltaD, sr.Table.DeltaD / 100);
  fill(Line::DeltaDCorr, Tenth(sr.DCorr * 60));
  fill(Line::TDiff, Tenth(sr.TDif * 60));
  fill(Line::DeltaT, sr.Table.DeltaT / 100);
  fill(Line::DeltaTCorr, Tenth(sr.TCorr * 60));
  fill(Line::LDiff, Tenth(sr.LDif * 60));
  fill(Line::DeltaL, sr.DeltaL / 100);
  fill(Line::DeltaLCorr, Tenth(sr.LCorr * 60));
  fill(Line::Hc, hc);
  fill(Line::Z, RoundTenthDegree(sr.Z));
  fill(Line::Zn, RoundTenthDegree(sr.Zn));
  fill(Line::Intercept, Tenth((ho - hc) * 60));
  return form;
}

void WriteExampleForm(std::ostream& out, int number) {
  // A bad number throws here, before anything reaches the stream.
  const Example& example = ExampleNumber(number);
  const WorkForm form = ExampleForm(number);
  out << "# " << example.Title << " of HO-214 (the interactive program's worked example " << number
      << "),\n"
      << "# reduced by method " << MethodWord(form.Method)
      << ": a work form to start from. `sextaro-cli check FILE`\n"
      << "# marks each line of [work] right or wrong, and shows a line left out as it\n"
      << "# should be.\n"
      << "method = \"" << MethodWord(form.Method) << "\"\n\n"
      << "[dr]\n"
      << "lat = \"" << angles::LatText(form.DrLatDeg) << "\"\n"
      << "lon = \"" << angles::LonText(form.DrLonDeg) << "\"\n\n"
      << "[work]\n";
  for (const FormLineInfo& info : Lines())
    if (const auto& given = form.At(info.Id))
      out << info.Key << " = " << TomlValue(info.Kind, given->Value) << '\n';
}

}  // namespace sextaro::formcheck
