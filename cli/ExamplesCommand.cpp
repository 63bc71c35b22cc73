// sextaro-cli examples: the twelve worked examples listed, one reduced, or
// all checked against their answers.
#include <memory>
#include <ostream>
#include <string>

#include "cli/Commands.h"
#include "cli/ExampleAnswers.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/Records.h"
#include "cli/Run.h"
#include "cli/SightResult.h"
#include "examples/ExampleTable.h"
#include "examples/Examples.h"

namespace sextaro::cli {
namespace {

// Numbers count from 1 and are not checked here. A caller must keep to 1 to kExampleCount, since 0
// would wrap to a huge index in the cast.
const Example& ExampleNumber(int number) {
  return kExampleTable[static_cast<std::size_t>(number - 1)];
}

// The lines of the examples menu.
void ListExamples(std::ostream& out) {
  for (int n = 1; n <= kExampleCount; ++n) out << ExampleMenuLine(n) << '\n';
}

void ShowExample(std::ostream& out, int number, OutputFormat format) {
  const Example& example = ExampleNumber(number);
  const ReducedSight reduced = ReduceEntries(example.Entries, example.Method, true);
  if (format == OutputFormat::Text) {
    out << ExampleMenuLine(number) << "\n\n";
    for (const std::string& line : ResultLines(reduced)) out << line << '\n';
    return;
  }
  // Csv and Json share this one record. Its columns begin with the example's number and title, so
  // that a result tells which example it belongs to.
  Record record;
  record["example"] = number;
  record["title"] = example.Title;
  const Record result = ResultRecord(reduced);
  for (const auto& [key, value] : result.items()) record[key] = value;
  std::vector<std::string> columns = {"example", "title"};
  // ResultColumns is called twice here, which works only while both calls refer to the same
  // container.
  columns.insert(columns.end(), ResultColumns().begin(), ResultColumns().end());
  RecordStream records(out, format, RecordStream::Shape::One, columns);
  records.Write(record);
  records.Finish();
}

// True when every example agrees; each one that does not is told on stderr.
bool CheckAll(std::ostream& out) {
  const std::vector<ExampleDisagreement> disagreements = CheckExamples(kExampleAnswers);
  // The disagreements go out as messages and only the count goes to `out`, so a file named for the
  // output holds just the summary.
  for (const ExampleDisagreement& d : disagreements) PrintMessage(d.Text);
  out << kExampleCount - static_cast<int>(disagreements.size()) << " of " << kExampleCount
      << " worked examples agree\n";
  return disagreements.empty();
}

}  // namespace

void AddExamplesCommand(CLI::App& app) {
  CLI::App* cmd = AddCommand(app, "examples", "The twelve worked examples of HO-214",
                             {"sextaro-cli examples            the list",
                              "sextaro-cli examples 5          example 5 reduced by its method",
                              "sextaro-cli examples --check    all twelve against their answers"});
  // CLI11 fills these while it parses, after this function has returned. The shared pointers
  // copied into the callback keep them alive until then.
  auto number = std::make_shared<int>(0);
  auto check = std::make_shared<bool>(false);
  auto output = std::make_shared<OutputOptions>();
  // The range starts at 1, so the initial 0 can mean that no number was given, and the callback
  // then lists the examples.
  CLI::Option* n = AddNumberOption(
      *cmd, "N", [number](double value) { *number = static_cast<int>(value); }, 1, kExampleCount,
      "The example to reduce, 1 to 12", "INT", true);
  // With the exclusion, --check and a number cannot be given together, so the order of the
  // branches below hides neither.
  cmd->add_flag("--check", *check, "Reduce all twelve and compare them with their answers")
      ->excludes(n);
  AddOutputOptions(*cmd, *output, {OutputFormat::Text, OutputFormat::Csv, OutputFormat::Json});
  cmd->callback([=] {
    bool agree = true;
    WriteOutput(output->Path, [&](std::ostream& out) {
      if (*check) {
        agree = CheckAll(out);
      } else if (*number) {
        ShowExample(out, *number, output->Format);
      } else {
        ListExamples(out);
      }
    });
    // Thrown only after WriteOutput has returned, so the summary is written before the command
    // reports failure.
    if (!agree) throw PartlyFailed("the worked examples do not all agree");
  });
}

}  // namespace sextaro::cli
