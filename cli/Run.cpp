/*
 * Sets up the command line program, runs it and turns whatever is thrown into one message and an
 * exit status. RunCommandLine parses the arguments, and the chosen command's callback runs within
 * that parse, so errors of the command line and of the work arrive at the same catch blocks. An
 * exception that cannot reach them goes to the terminate handler, which reports it in the same
 * form. SetUpProgram must come before the subcommands are added, since they take over its help
 * formatter when they are created.
 */
#include "cli/Run.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <sstream>

#include "arithmetic/Stops.h"
#include "cli/CommandLineProblem.h"
#include "cli/WrapWords.h"
#include "console/EscapedText.h"

namespace sextaro::cli {
namespace {

constexpr std::size_t kHelpWidth = 80;

// CLI11's help with every description broken between words so that the help
// fits kHelpWidth columns (beside the column of names, for an option's or a
// subcommand's).
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_description(const CLI::App* app) const override {
    std::string text;
    for (const std::string& line : WrapWords(app->get_description(), kHelpWidth))
      text += line + "\n";
    return text;
  }
  std::string make_option_desc(const CLI::Option* option) const override {
    return Wrapped(CLI::Formatter::make_option_desc(option));
  }
  std::string make_subcommand(const CLI::App* sub) const override {
    std::stringstream out;
    CLI::detail::format_help(out, sub->get_display_name(true), Wrapped(sub->get_description()),
                             column_width_);
    return out.str();
  }

 private:
  // Wraps to what the names' column leaves free: with a column of 30, lines of 50. Line breaks go
  // between lines only, with none at the end.
  std::string Wrapped(const std::string& description) const {
    std::string text;
    for (const std::string& line : WrapWords(description, kHelpWidth - column_width_))
      text += (text.empty() ? "" : "\n") + line;
    return text;
  }
};

std::string MessageLine(const std::string& message) {
  return "sextaro-cli: " + EscapedText(message) + "\n";
}

int Refuse(const std::string& message, int status) {
  PrintMessage(message);
  return status;
}

// What the exception being handled says of itself.
std::string CurrentExceptionText() {
  try {
    throw;
  } catch (const FatalError& e) {
    return e.Message;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of an unknown type";
  }
}

// An exception that escapes where none may (a destructor, a noexcept
// function) ends the run like any other internal error, not with abort().
[[noreturn]] void TerminateAsInternalError() {
  // The handler also runs when no exception is active, so that is checked before
  // CurrentExceptionText rethrows.
  const std::string what =
      std::current_exception() ? CurrentExceptionText() : "the run was ended without a cause";
  std::fputs(MessageLine("internal error: " + what).c_str(), stderr);
  // Ends at once, without running destructors or exit handlers, as the program's state can no
  // longer be relied on.
  std::_Exit(kExitInternal);
}

}  // namespace

void PrintMessage(const std::string& message) {
  std::cerr << MessageLine(message) << std::flush;
}

void PrintWarning(const std::string& message) {
  PrintMessage("warning: " + message);
}

void SetUpProgram(CLI::App& app, const std::string& version) {
  app.name("sextaro-cli");
  app.formatter(std::make_shared<HelpFormatter>());
  app.set_version_flag("--version", "sextaro-cli " + version);
  // Exactly one subcommand: a run without any is refused.
  app.require_subcommand(1);
  app.footer("Run 'sextaro-cli COMMAND --help' for a command's options and examples.");
}

void AddHelpCommand(CLI::App& app) {
  CLI::App* help =
      app.add_subcommand("help", "This help, or a command's options and examples (help COMMAND)");
  // Shared with the callback, which reads the name after this function has returned. The app
  // itself is held by reference and must outlive the parse.
  auto command = std::make_shared<std::string>();
  help->add_option("COMMAND", *command, "A command of sextaro-cli");
  help->callback([&app, command] {
    // The formatter itself: App::help() would give the help of `help`.
    if (command->empty()) {
      std::cout << app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal);
      return;
    }
    const CLI::App* sub = nullptr;
    // With a filter, CLI11 lists every subcommand that matches; without one it would give only
    // those parsed, here just `help`. Option groups have no name and are left out.
    for (const CLI::App* candidate :
         app.get_subcommands([](const CLI::App* s) { return !s->get_name().empty(); })) {
      if (candidate->get_name() == *command) sub = candidate;
    }
    if (!sub) throw UsageError(UnknownCommand(app, *command));
    std::cout << sub->get_formatter()->make_help(sub, app.get_name() + " " + sub->get_name(),
                                                 CLI::AppFormatMode::Normal);
  });
}

int RunCommandLine(CLI::App& app, int argc, char** argv) {
  // Set before parsing, so that it covers the callbacks too.
  std::set_terminate(TerminateAsInternalError);
  try {
    app.parse(argc, argv);
    return 0;
  } catch (const CLI::Success& e) {
    return app.exit(e);  // --help, --version
  } catch (const CLI::ParseError& e) {
    return Refuse(CommandLineProblem(app, e), kExitRefused);
  } catch (const UsageError& e) {
    return Refuse(e.what(), kExitRefused);
  } catch (const OutputError& e) {
    return Refuse(e.what(), kExitRefused);
  } catch (const PartlyFailed& e) {
    return Refuse(e.what(), kExitPartlyFailed);
  } catch (const Alarm& e) {
    return Refuse(e.what(), kExitAlarm);
  } catch (...) {
    return ReportCurrentException();
  }
}

// Call it from a catch block only, as CurrentExceptionText rethrows what is being handled.
int ReportCurrentException() {
  return Refuse("internal error: " + CurrentExceptionText(), kExitInternal);
}

}  // namespace sextaro::cli
