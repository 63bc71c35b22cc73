/*
 * Runs the command line program through the shell with both output streams sent to files, which
 * are read back whole and deleted before the result is returned.
 */
#include "tests/support/CliRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sextaro::testing {

namespace fs = std::filesystem;

TestFolder::TestFolder(const std::string& prefix)
    : path_(fs::temp_directory_path() /
            (prefix + "-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
             std::to_string(::getpid()))) {
  // Clears what an earlier process with the same number may have left, since create_directories
  // accepts a folder that already exists.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TestFolder::~TestFolder() {
  fs::remove_all(path_);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

CliRun RunCli(const std::string& arguments, const fs::path& dir) {
  const fs::path out = dir / ".cli-stdout";
  const fs::path err = dir / ".cli-stderr";
  const std::string command = "cd '" + dir.string() + "' && " + SEXTARO_CLI + " " + arguments +
                              " >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  // std::system gives a wait status, so the exit code has to be unpacked; a shell ended by a
  // signal counts as -1.
  CliRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
  fs::remove(out);
  fs::remove(err);
  return run;
}

}  // namespace sextaro::testing
