// sextaro-cli check: a navigator's hand-worked sight form checked line by
// line, each line marked right, wrong (with the value it should hold) or not
// given, and the likely slip named at a wrong line.
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/InputFile.h"
#include "cli/JsonWriter.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/Run.h"
#include "cli/WrapWords.h"
#include "examples/ExampleTable.h"
#include "formcheck/ExampleForms.h"
#include "formcheck/FormCheck.h"
#include "formcheck/FormReader.h"

namespace sextaro::cli {
namespace {

using formcheck::CheckedLine;
using formcheck::FormReport;
using formcheck::Verdict;
using formcheck::WorkForm;

// Zero in Example and an empty FormPath both mean the option was not used. Zero is free for this
// because --example accepts numbers from 1 up, so plain truth tests on Example are enough later
// on.
struct CheckOptions {
  std::string FormPath;
  int Example = 0;
  OutputOptions Output;
};

struct LineTexts {
  std::string Key;
  std::string Given;  // empty when not given
  std::string Expected;
  std::string Difference;  // a wrong line's
};

// Both writers take their texts from here, so the table and the JSON show the same wording for a
// value. Given and Difference stay empty when they do not apply, and the writers turn that
// emptiness into a dash, a null or nothing.
LineTexts TextsOf(const CheckedLine& line, const FormReport& report) {
  const formcheck::FormLineInfo& info = formcheck::InfoOf(line.Id);
  LineTexts t;
  t.Key = std::string(info.Key);
  t.Expected = formcheck::ValueText(info.Kind, line.Expected, report.Date);
  if (line.Given) t.Given = formcheck::ValueText(info.Kind, *line.Given, report.Date);
  // Given is dereferenced without a test, so this relies on the Wrong verdict going only to lines
  // that hold a given value.
  if (line.Result == Verdict::Wrong)
    t.Difference = formcheck::DifferenceText(
        info.Kind, formcheck::Difference(info.Kind, *line.Given, line.Expected));
  return t;
}

// These words are the JSON verdict values, so changing one changes the output that scripts read.
// The switch has no default; a value outside the four cases falls through to the throw.
const char* VerdictWord(Verdict v) {
  switch (v) {
    case Verdict::Right:
      return "right";
    case Verdict::Wrong:
      return "wrong";
    case Verdict::NotGiven:
      return "not_given";
    case Verdict::Input:
      return "input";
  }
  throw std::logic_error("a verdict without a word");
}

struct Counts {
  int Right = 0;
  int Wrong = 0;
  int NotGiven = 0;
};

// Input lines fall in none of the three counts, so the totals can come to less than the number of
// lines: 2 input, 5 right, 1 wrong and 1 not given make 9 lines but a sum of 7.
Counts CountsOf(const FormReport& report) {
  Counts c;
  for (const CheckedLine& line : report.Lines) {
    if (line.Result == Verdict::Right) ++c.Right;
    if (line.Result == Verdict::Wrong) ++c.Wrong;
    if (line.Result == Verdict::NotGiven) ++c.NotGiven;
  }
  return c;
}

// "the Sun's lower limb, 2026-12-30", "Sirius, 2026-12-30", or nothing for a
// form that starts from its GHA, Dec and Ho.
std::string SightText(const WorkForm& form) {
  if (!form.Sight) return "";
  const formcheck::Observed& s = *form.Sight;
  std::string text = s.Body.Name;
  if (s.ObservedLimb == fix::Limb::Lower) text += "'s lower limb";
  if (s.ObservedLimb == fix::Limb::Upper) text += "'s upper limb";
  // The closing comma and space are there because WriteText puts "method" straight after this
  // text; with no sight the empty string leaves just the form's name before it.
  return text + ", " + almanac::DateText(s.Date) + ", ";
}

// Pads by display columns, not bytes, and never cuts. At width 16 a text of 5 columns gets 11
// spaces, while one of 16 or 20 gets a single space, so neighbouring columns never touch.
// Comparing before subtracting keeps the unsigned difference from wrapping round.
std::string Padded(const std::string& text, std::size_t width) {
  const std::size_t used = Columns(text);
  return text + std::string(used < width ? width - used : 1, ' ');
}

void WriteText(std::ostream& out, const WorkForm& form, const FormReport& report) {
  out << form.Name << ": " << SightText(form) << "method " << sextaro::MethodWord(form.Method)
      << "\n\n";
  // With the two leading spaces, given values start after 2 + 16 = 18 columns and verdicts after
  // 18 + 21 = 39, as long as the texts fit.
  constexpr std::size_t kKeyWidth = 16;
  constexpr std::size_t kGivenWidth = 21;
  const std::string slipIndent(4, ' ');
  for (const CheckedLine& line : report.Lines) {
    const LineTexts t = TextsOf(line, report);
    out << "  " << Padded(t.Key, kKeyWidth) << Padded(t.Given.empty() ? "-" : t.Given, kGivenWidth);
    switch (line.Result) {
      case Verdict::Right:
        out << "right\n";
        break;
      case Verdict::Input:
        out << "as given\n";
        break;
      case Verdict::NotGiven:
        out << "not given: " << t.Expected << '\n';
        break;
      case Verdict::Wrong:
        out << "WRONG: " << t.Expected;
        if (!t.Difference.empty()) out << " (" << t.Difference << ")";
        out << '\n';
        // The wrap width is 80 - 4 = 76, which leaves room for the indent put before each row.
        if (line.LikelySlip)
          for (const std::string& row : WrapWords(
                   "likely slip: " + formcheck::SlipText(*line.LikelySlip), 80 - slipIndent.size()))
            out << slipIndent << row << '\n';
        break;
    }
  }
  const Counts c = CountsOf(report);
  out << '\n' << c.Right << " right, " << c.Wrong << " wrong, " << c.NotGiven << " not given\n";
}

// ordered_json keeps keys in the order they are inserted, so the order of the assignments here is
// the order in the output.
void WriteJson(std::ostream& out, const WorkForm& form, const FormReport& report) {
  nlohmann::ordered_json lines = nlohmann::ordered_json::array();
  for (const CheckedLine& line : report.Lines) {
    const LineTexts t = TextsOf(line, report);
    nlohmann::ordered_json row = {{"name", t.Key}};
    row["given"] = line.Given ? nlohmann::ordered_json(t.Given) : nullptr;
    row["expected"] = t.Expected;
    row["verdict"] = VerdictWord(line.Result);
    row["difference"] = t.Difference.empty() ? nullptr : nlohmann::ordered_json(t.Difference);
    // Both slip keys are written as null when there is no slip, so every row carries the same set
    // of keys.
    if (line.LikelySlip) {
      row["slip"] = formcheck::SlipKey(*line.LikelySlip);
      row["slip_text"] = formcheck::SlipText(*line.LikelySlip);
    } else {
      row["slip"] = nullptr;
      row["slip_text"] = nullptr;
    }
    lines.push_back(row);
  }
  const Counts c = CountsOf(report);
  nlohmann::ordered_json doc = {{"form", form.Name}, {"method", sextaro::MethodWord(form.Method)}};
  doc["body"] = form.Sight ? nlohmann::ordered_json(form.Sight->Body.Name) : nullptr;
  doc["lines"] = lines;
  doc["right"] = c.Right;
  doc["wrong"] = c.Wrong;
  doc["not_given"] = c.NotGiven;
  doc["warnings"] = report.Warnings;
  WriteJsonDocument(out, doc);
}

// An example number wins over a path, and then no input is read. ReadInput stands outside the try,
// so its own errors pass through unchanged; only a FormError from reading the form becomes a
// UsageError.
WorkForm FormToCheck(const CheckOptions& o) {
  if (o.Example) return formcheck::ExampleForm(o.Example);
  const InputText input = ReadInput(o.FormPath);
  try {
    return formcheck::ReadWorkForm(input.Text, input.Name);
  } catch (const formcheck::FormError& e) {
    throw UsageError(e.what());
  }
}

void RunCheck(const CheckOptions& o) {
  if (o.FormPath.empty() && !o.Example) throw UsageError("give a FORM file, or --example N");
  // TOML output writes the example's form and returns before anything is checked, so it never ends
  // in PartlyFailed.
  if (o.Output.Format == OutputFormat::Toml) {
    if (!o.Example)
      throw UsageError("--format", "toml writes a worked example's form: give --example N");
    WriteOutput(o.Output.Path,
                [&](std::ostream& out) { formcheck::WriteExampleForm(out, o.Example); });
    return;
  }
  const WorkForm form = FormToCheck(o);
  FormReport report;
  try {
    // The check finishes before WriteOutput is called, so a form that is refused here produces no
    // report.
    report = formcheck::CheckForm(form);
  } catch (const formcheck::FormError& e) {
    throw UsageError(e.what());
  }
  // The report goes out before any PartlyFailed is thrown, so a form with wrong lines still gets
  // its full output along with the failure.
  WriteOutput(o.Output.Path, [&](std::ostream& out) {
    if (o.Output.Format == OutputFormat::Json)
      WriteJson(out, form, report);
    else
      WriteText(out, form, report);
  });
  std::string wrong;
  for (const CheckedLine& line : report.Lines)
    if (line.Result == Verdict::Wrong)
      wrong += (wrong.empty() ? "" : ", ") + std::string(formcheck::InfoOf(line.Id).Key);
  // Warnings are printed ahead of both throws, since either would skip them. When there are wrong
  // lines as well as warnings, the failure message names the wrong lines.
  for (const std::string& doubt : report.Warnings) PrintWarning(doubt);
  if (!wrong.empty()) throw PartlyFailed("the form has wrong lines: " + wrong);
  if (!report.Warnings.empty()) throw PartlyFailed("the sight itself is doubtful");
}

}  // namespace

void AddCheckCommand(CLI::App& app) {
  CLI::App* cmd = AddCommand(
      app, "check", "A hand-worked sight form checked line by line",
      {"sextaro-cli check form.toml", "sextaro-cli check form.toml --format json",
       "sextaro-cli check --example 5", "sextaro-cli check --example 5 --format toml -o form.toml"},
      "The form is a TOML file: method, [sight] (what was observed), [dr] and the lines "
      "worked in [work], each optional (man sextaro-cli lists the keys). Every line is "
      "worked again as the method works it and marked right, wrong or not given; at a wrong "
      "line the likely slip is named. Exit status 1 when a line is wrong.");
  // The callbacks run during parsing, after this function has returned. Their copies of the shared
  // pointer keep the options alive, including the fields handed over by reference below.
  auto options = std::make_shared<CheckOptions>();
  CLI::Option* form = AddInputOption(*cmd, "FORM", options->FormPath,
                                     "The sight form (TOML), or - for standard input");
  // Excluding the FORM option makes giving both a parsing error, so FormToCheck never has to
  // choose between them for a user.
  AddNumberOption(
      *cmd, "--example", [options](double value) { options->Example = static_cast<int>(value); }, 1,
      kExampleCount, "Check worked example N (1 to 12) as a form", "N", true)
      ->excludes(form);
  // TOML is accepted here for every call, and RunCheck then refuses it unless an example was
  // chosen.
  AddOutputOptions(*cmd, options->Output,
                   {OutputFormat::Text, OutputFormat::Json, OutputFormat::Toml});
  cmd->callback([options] { RunCheck(*options); });
}

}  // namespace sextaro::cli
