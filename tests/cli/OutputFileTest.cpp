/*
 * Checks that output reaches its target only as a whole: text goes into a stream, and Commit puts
 * the finished file under its final name. If the object is destroyed without Commit, the old file
 * must remain and nothing else may be left in the folder. Pipes are a special case and must stay
 * pipes, and an empty name or a dash selects standard output. The tests work in one temporary
 * folder per test and list it afterwards to find stray files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "cli/OutputFile.h"

namespace sextaro::cli {
namespace {

namespace fs = std::filesystem;

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("sextaro-output-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that broke off may have left the folder behind, and a leftover file would spoil the
    // listings.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    return names;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path dir;
};

TEST_F(OutputFileTest, CommitPutsTheWholeFileInPlaceAndNothingElse) {
  fs::path target = dir / "page.txt";
  {
    // The inner scope destroys the object before the folder is listed, so anything its destructor
    // leaves behind would show.
    OutputFile out(target);
    out.Stream() << "first\n";
    EXPECT_FALSE(fs::exists(target)) << "the target appears only when whole";
    out.Stream() << "second\n";
    out.Commit();
  }
  EXPECT_EQ(Read(target), "first\nsecond\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"page.txt"});
}

TEST_F(OutputFileTest, WithoutCommitTheOldFileStaysAndNoTemporaryIsLeft) {
  fs::path target = dir / "page.txt";
  std::ofstream(target) << "old\n";
  try {
    OutputFile out(target);
    out.Stream() << "half a page";
    // Unwinding destroys the object without a Commit, as a failure in the middle of a page would.
    throw std::runtime_error("failed midway");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Read(target), "old\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"page.txt"});
}

// A rename over a device or a pipe would put a plain file in its place
// (-o /dev/null once replaced the device): such a target is written directly.
TEST_F(OutputFileTest, APipeIsWrittenThroughAndStaysAPipe) {
  fs::path target = dir / "pipe";
  ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
  std::string received;
  // Opening a pipe for writing blocks until someone opens it for reading, so the reader has to run
  // in a thread of its own. It reads until the writing end is closed.
  std::thread reader([&] { received = Read(target); });
  {
    OutputFile out(target);
    out.Stream() << "a whole page\n";
    out.Commit();
  }
  // The thread writes to received, so the string may be looked at only after the join.
  reader.join();
  EXPECT_EQ(received, "a whole page\n");
  EXPECT_TRUE(fs::is_fifo(target));
  EXPECT_EQ(Names(), std::vector<std::string>{"pipe"});
}

TEST_F(OutputFileTest, AFolderThatDoesNotExistIsNamedInTheError) {
  std::string target = (dir / "missing" / "page.txt").string();
  try {
    OutputFile out(target);
    // Reaching this line means the constructor did not throw: the error is due on opening, before
    // any text is produced.
    ADD_FAILURE() << "opened " << target;
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write " + target + ": No such file or directory");
  }
}

TEST(OutputFileStandardOutput, EmptyAndDashMeanStandardOutput) {
  EXPECT_TRUE(OutputFile("").IsStandardOutput());
  EXPECT_TRUE(OutputFile("-").IsStandardOutput());
}

}  // namespace
}  // namespace sextaro::cli
