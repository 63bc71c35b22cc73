/*
 * Runs the program as a child process with a deadline and reports how it ended, how long it took
 * and what it wrote. RunCliProcess sends output to files in the working folder, polls until the
 * child ends or is killed, then reads and removes those files. ShellCommand writes the same
 * arguments as a line that can be pasted into a shell.
 */
#include "tests/property/CliProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace sextaro::testing {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

CliProcessEnd RunCliProcess(const std::vector<std::string>& arguments, const fs::path& dir,
                            double deadlineSeconds) {
  // The names are fixed, so two runs at the same time need different folders. Files, unlike pipes,
  // cannot fill up and block the child while nobody reads.
  const fs::path out = dir / ".cli-stdout";
  const fs::path err = dir / ".cli-stderr";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The actions are carried out in order, so the change of folder comes last: a relative dir in
  // the output paths is still resolved from the parent's folder.
  posix_spawn_file_actions_addchdir_np(&files, dir.c_str());

  std::vector<std::string> words{SEXTARO_CLI};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of words, so words must not grow or change until the spawn is
  // done.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, SEXTARO_CLI, &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawn returns the error number itself; when it is not 0 there is no child to wait for.
  if (failed != 0) throw std::runtime_error("cannot start " + std::string(SEXTARO_CLI));

  CliProcessEnd end;
  const auto deadline = start + std::chrono::duration<double>(deadlineSeconds);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Collects the killed child, so that no zombie is left and status is filled in.
      waitpid(pid, &status, 0);
      end.KilledLate = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  end.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (WIFEXITED(status)) end.Status = WEXITSTATUS(status);
  // The SIGKILL sent at the deadline is reported as KilledLate, so Signal stands for a signal that
  // was not ours.
  if (WIFSIGNALED(status) && !end.KilledLate) end.Signal = WTERMSIG(status);
  end.Out = Contents(out);
  end.Err = Contents(err);
  fs::remove(out);
  fs::remove(err);
  return end;
}

std::string ShellCommand(const std::vector<std::string>& arguments) {
  std::string line = "sextaro-cli";
  for (const std::string& argument : arguments) {
    // An empty argument counts as not plain: unquoted, it would vanish from the command.
    const bool plain =
        !argument.empty() && argument.find_first_not_of(
                                 "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                 "0123456789.,:_+-/=") == std::string::npos;
    if (plain) {
      line += " " + argument;
      continue;
    }
    // Single quotes are preferred. Text with an apostrophe goes in double quotes, as in "it's",
    // unless it also holds a character that stays special there.
    const bool singleQuoted = argument.find('\'') == std::string::npos;
    const bool doubleQuoted = argument.find_first_of("\"$`\\!") == std::string::npos;
    if (singleQuoted || !doubleQuoted) {
      line += " '";
      // Closes the quotes, adds an escaped apostrophe and opens them again: a'$b becomes
      // 'a'\''$b'.
      for (char c : argument) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
      line += "'";
    } else {
      line += " \"" + argument + "\"";
    }
  }
  return line;
}

}  // namespace sextaro::testing
