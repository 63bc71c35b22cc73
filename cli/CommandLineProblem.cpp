/*
 * Words the reason a CLI11 parse failed by looking at the state the parse left in the app, not at
 * the error's text. CommandLineProblem looks first for words that found no place (LeftOver), then,
 * by the error's type, for an option repeated or a required one absent, and last falls back on
 * CLI11's message. The first problem found is the only one told.
 */
#include "cli/CommandLineProblem.h"

#include <optional>
#include <vector>

#include "cli/NearestNames.h"

namespace sextaro::cli {
namespace {

// "--frob=1" and "-x" are options; "-", "-5" and "-0 30" are values.
bool LooksLikeOption(const std::string& word) {
  if (word.size() < 2 || word[0] != '-') return false;
  // The character after the dashes decides: "--frob" is judged by 'f', and a bare "--" as if by an
  // 'x', so it counts as an option. A digit, point or blank there means a value, such as "-.5".
  const char next = word[1] == '-' ? (word.size() > 2 ? word[2] : 'x') : word[1];
  return !(next >= '0' && next <= '9') && next != '.' && next != ' ';
}

std::string UnknownOption(const CLI::App& command, const std::string& word) {
  const std::string name = word.substr(0, word.find('='));
  std::vector<std::string> longNames;
  for (const CLI::Option* option : command.get_options()) {
    for (const std::string& longName : option->get_lnames()) longNames.push_back(longName);
  }
  // A word of dashes alone has no letters to compare, and substr from npos would throw.
  const std::size_t letters = name.find_first_not_of('-');
  std::vector<std::string> nearest = letters == std::string::npos
                                         ? std::vector<std::string>{}
                                         : NearestNames(name.substr(letters), longNames);
  for (std::string& n : nearest) n = "--" + n;
  return "unknown option \"" + name + "\"" + DidYouMean(nearest);
}

// The first word `command` itself could not place, said as a problem.
std::optional<std::string> LeftOver(const CLI::App& command, bool isProgram) {
  // False leaves out the leftovers of subcommands, which are asked about one by one.
  const std::vector<std::string> left = command.remaining(false);
  if (left.empty()) return std::nullopt;
  const std::string& word = left.front();
  const std::string where = isProgram ? "" : command.get_name() + ": ";
  if (LooksLikeOption(word)) return where + UnknownOption(command, word);
  if (isProgram && command.get_subcommands().empty()) return UnknownCommand(command, word);
  return where + "unexpected argument \"" + word + "\"";
}

std::optional<std::string> GivenTwice(const CLI::App& command) {
  for (const CLI::Option* option : command.get_options()) {
    // An option that takes several values, or has another policy for repeats, may rightly count
    // more than 1.
    if (option->count() > 1 && option->get_items_expected_max() == 1 &&
        option->get_multi_option_policy() == CLI::MultiOptionPolicy::Throw) {
      return option->get_name() + ": given " + std::to_string(option->count()) +
             " times; give it once";
    }
  }
  return std::nullopt;
}

std::optional<std::string> Missing(const CLI::App& command) {
  for (const CLI::Option* option : command.get_options()) {
    if (option->get_required() && option->count() == 0) return option->get_name() + ": needed";
  }
  return std::nullopt;
}

}  // namespace

std::string UnknownCommand(const CLI::App& app, const std::string& word) {
  std::vector<std::string> names;
  // Given a filter, CLI11 lists all defined subcommands and not just the parsed ones; option
  // groups are among them, without a name.
  for (const CLI::App* sub :
       app.get_subcommands([](const CLI::App* sub) { return !sub->get_name().empty(); }))
    names.push_back(sub->get_name());
  return "unknown command \"" + word + "\"" + DidYouMean(NearestNames(word, names));
}

std::string CommandLineProblem(const CLI::App& app, const CLI::ParseError& error) {
  const std::vector<CLI::App*> commands = app.get_subcommands();
  if (auto left = LeftOver(app, true)) return *left;
  for (const CLI::App* command : commands) {
    if (auto left = LeftOver(*command, false)) return *left;
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
    for (const CLI::App* command : commands) {
      if (auto twice = GivenTwice(*command)) return *twice;
    }
    if (auto twice = GivenTwice(app)) return *twice;
  }
  if (dynamic_cast<const CLI::RequiredError*>(&error)) {
    if (commands.empty()) return "a command is needed (sextaro-cli --help lists them)";
    for (const CLI::App* command : commands) {
      if (auto missing = Missing(*command)) return *missing;
    }
  }
  return error.what();
}

}  // namespace sextaro::cli
