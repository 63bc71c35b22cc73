// The real sextaro-cli run from a test as a user runs it, and the folder of
// the running test's own that it works in (ctest runs tests side by side).
#pragma once

#include <filesystem>
#include <string>

namespace sextaro::testing {

struct CliRun {
  int Status;
  std::string Out;
  std::string Err;
};

// Made empty for the current test ("PREFIX-TestName-PID" under the temporary
// folder) and removed with everything in it at the end.
class TestFolder {
 public:
  explicit TestFolder(const std::string& prefix);
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Runs sextaro-cli with `arguments` as a shell reads them, from the folder
// `dir`, and gives back its exit status and what it printed; it leaves no
// file of its own in `dir`.
CliRun RunCli(const std::string& arguments, const std::filesystem::path& dir);

// The whole of a file, or "" when there is none.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace sextaro::testing
