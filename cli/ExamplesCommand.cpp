#include <ostream>
#include <string>

#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/OutputFile.h"
#include "examples/ExampleTable.h"

namespace sextaro::cli {
namespace {

const char* MethodText(ExampleMethod method) {
  switch (method) {
    case ExampleMethod::D:
      return "delta d";
    case ExampleMethod::DT:
      return "delta d, delta t";
    case ExampleMethod::DTL:
      return "delta d, delta t, delta L";
  }
  return "";
}

void ListExamples(std::ostream& out) {
  for (int n = 1; n <= kExampleCount; ++n) {
    const Example& example = ExampleTable[static_cast<std::size_t>(n - 1)];
    std::string title = example.Title;
    title.resize(13, ' ');
    out << (n < 10 ? " " : "") << n << " = " << title << MethodText(example.Method) << '\n';
  }
}

}  // namespace

void AddExamplesCommand(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand("examples", "The twelve worked examples of HO-214");
  cmd->footer("Example:\n  sextaro-cli examples");
  auto output = std::make_shared<std::string>();
  AddOutputOption(*cmd, *output);
  cmd->callback([output] {
    OutputFile file(*output);
    ListExamples(file.Stream());
    file.Commit();
  });
}

}  // namespace sextaro::cli
