// Runs the real sextaro-cli as a user would and checks what it printed, its
// exit status and what it left on disk.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CliRun {
  int Status;
  std::string Out;
  std::string Err;
};

std::string Slurp(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("sextaro-cli-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Arguments as a shell would read them.
  CliRun Cli(const std::string& arguments) {
    std::string command = std::string(SEXTARO_CLI) + " " + arguments + " >" +
                          (dir_ / "stdout").string() + " 2>" + (dir_ / "stderr").string();
    int status = std::system(command.c_str());
    CliRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(dir_ / "stdout"),
               Slurp(dir_ / "stderr")};
    fs::remove(dir_ / "stdout");
    fs::remove(dir_ / "stderr");
    return run;
  }

  fs::path dir_;
};

TEST_F(ProgramTest, HelpListsTheSubcommands) {
  CliRun run = Cli("--help");
  EXPECT_EQ(run.Status, 0);
  EXPECT_NE(run.Out.find("examples"), std::string::npos) << run.Out;
  EXPECT_EQ(run.Err, "");
}

TEST_F(ProgramTest, VersionIsTheProjectVersion) {
  CliRun run = Cli("--version");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "sextaro-cli " SEXTARO_VERSION "\n");
}

TEST_F(ProgramTest, AUsageErrorIsOneLineStatusTwoAndNoFile) {
  fs::path out = dir_ / "out.txt";
  for (std::string arguments : {"", "nonsense", "examples --no-such-option"}) {
    CliRun run = Cli(arguments + " -o " + out.string());
    EXPECT_EQ(run.Status, 2) << arguments;
    EXPECT_EQ(run.Err.rfind("sextaro-cli: ", 0), 0u) << run.Err;
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "one line: " << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_FALSE(fs::exists(out));
  }
  EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
