// The files of a run, as the real sextaro-cli reads and writes them: an
// input is never written over, an interrupted or failed run leaves nothing,
// and the outputs of one run land together or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/CliRun.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using sextaro::testing::CliRun;
using sextaro::testing::ReadFile;

// Line and column matter: DashReadsStandardInput expects the first hs value at 15:6, so a line
// added above it would break that test.
const char* const kLog = R"([observer]
height_of_eye_m = 2.5
index_error_arcmin = 1.5

[dr]
time = "2026-12-30T20:00:00Z"
lat = "41 10.0 N"
lon = "070 15.0 W"
course_deg = 235
speed_kn = 6.5

[[sight]]
time = "2026-12-30T20:05:12Z"
body = "Capella"
hs = "17 32.4"

[[sight]]
time = "2026-12-30T20:09:00Z"
body = "Sun"
hs = "10 30.0"
limb = "upper"
)";

const char* const kCsv =
    "lat,lon,dec,gha,ho,method\n"
    "39 12 S,43 45 W,14 55.3 S,131 01.1,11 36.7,dt\n";

class FilesTest : public ::testing::Test {
 protected:
  // These two files are the starting state; several tests later compare Names() with exactly this
  // pair to show that nothing was left behind.
  void SetUp() override {
    std::ofstream(dir / "s.toml") << kLog;
    std::ofstream(dir / "c.csv") << kCsv;
  }

  CliRun Cli(const std::string& arguments) { return sextaro::testing::RunCli(arguments, dir); }

  // A shell command run in the folder, with "$CLI" for the program, for the
  // cases that redirect its standard streams themselves. Gives back the
  // status, and what went to standard output and error where the command
  // does not send them elsewhere. (Under the sanitizers, the note on the
  // leaks they were told to ignore is kept out of standard error.)
  CliRun Shell(const std::string& command) {
    // The braces put the capture around the whole command, so a redirection written inside the
    // command takes precedence over it.
    const std::string full = "cd '" + dir.string() +
                             "' && export CLI='" SEXTARO_CLI
                             "' LSAN_OPTIONS=\"$LSAN_OPTIONS:print_suppressions=0\" && { " +
                             command + " ; } >.shell-out 2>.shell-err";
    const int status = std::system(full.c_str());
    // std::system gives a wait status, not an exit code. A shell that did not exit normally
    // becomes -1, which matches no status expected here.
    CliRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / ".shell-out"),
               ReadFile(dir / ".shell-err")};
    // The capture files lie in the folder under test and are removed so that Names() does not list
    // them.
    fs::remove(dir / ".shell-out");
    fs::remove(dir / ".shell-err");
    return run;
  }

  // A set, because a directory is listed in no fixed order and the tests compare whole listings.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
  }

  sextaro::testing::TestFolder folder{"sextaro-files"};
  // Refers to the path held by `folder`, so `folder` must be declared first.
  const fs::path& dir = folder.Path();
};

void ExpectOneLineRefusal(const CliRun& run, const std::string& start, const std::string& what) {
  EXPECT_EQ(run.Status, 2) << what;
  // rfind with position 0 tests only the beginning, so this is a prefix check.
  EXPECT_EQ(run.Err.rfind("sextaro-cli: " + start, 0), 0u) << what << ": " << run.Err;
  // The first newline must be the last character, which makes the message exactly one line. Empty
  // text would pass this line, since both sides wrap to the same value, but the prefix check above
  // fails on it.
  EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << what << ": " << run.Err;
  EXPECT_EQ(run.Out, "") << what;
}

// However the input is spelt, written over or linked to, it stays as it was
// and nothing else appears.
TEST_F(FilesTest, AnOutputThatIsAnInputIsRefusedBeforeAnyWork) {
  fs::create_symlink("s.toml", dir / "link.toml");
  fs::create_symlink("s.toml", dir / "link.png");
  fs::create_hard_link(dir / "s.toml", dir / "hard.toml");
  // Taken after the links are made, so they count as part of the state that must not change.
  const std::set<std::string> before = Names();
  const struct {
    std::string arguments, refusal;
  } cases[] = {
      {"fix s.toml -o s.toml", "-o: s.toml is the same file as LOG s.toml;"},
      {"fix s.toml -o ./s.toml", "-o: ./s.toml is the same file as LOG s.toml;"},
      {"fix ./s.toml -o " + (dir / "s.toml").string(), "-o: "},
      {"fix s.toml -o link.toml", "-o: link.toml is the same file as LOG s.toml;"},
      {"fix link.toml -o s.toml", "-o: s.toml is the same file as LOG link.toml;"},
      {"fix s.toml -o hard.toml", "-o: hard.toml is the same file as LOG s.toml;"},
      {"fix s.toml --plot link.png", "--plot: link.png is the same file as LOG s.toml;"},
      {"fix - -o s.toml < s.toml", "-o: s.toml is the same file as LOG - (standard input);"},
      {"reduce --csv c.csv -o c.csv", "-o: c.csv is the same file as --csv c.csv;"},
      {"reduce --csv c.csv -o ./c.csv --format csv", "-o: ./c.csv is the same file as --csv"},
  };
  for (const auto& c : cases) {
    ExpectOneLineRefusal(Cli(c.arguments), c.refusal, c.arguments);
    // Checked after each case and not once at the end, so that damage is laid to the command that
    // did it.
    EXPECT_EQ(ReadFile(dir / "s.toml"), kLog) << c.arguments;
    EXPECT_EQ(ReadFile(dir / "c.csv"), kCsv) << c.arguments;
    EXPECT_EQ(Names(), before) << c.arguments;
  }
  // Appending standard output to the input would corrupt it just the same.
  const CliRun appended = Shell("\"$CLI\" reduce --csv c.csv >> c.csv");
  EXPECT_EQ(appended.Status, 2);
  EXPECT_EQ(appended.Err.rfind("sextaro-cli: standard output: it is the same file as --csv", 0), 0u)
      << appended.Err;
  EXPECT_EQ(ReadFile(dir / "c.csv"), kCsv);
}

// Neither output exists yet, so "sheet.svg" and "./sheet.svg" must be recognised as one file
// without a file on disk to compare.
TEST_F(FilesTest, TwoOutputsThatAreOneFileAreRefused) {
  for (const std::string arguments :
       {"fix s.toml -o sheet.svg --plot sheet.svg", "fix s.toml -o sheet.svg --plot ./sheet.svg",
        "plan --dr '41 10N 070 15W' --date 2026-12-30 -o sky.png --plot sky.png"}) {
    ExpectOneLineRefusal(Cli(arguments), "--plot: ", arguments);
    EXPECT_EQ(Names(), (std::set<std::string>{"c.csv", "s.toml"})) << arguments;
  }
}

// The reasons are the system's own texts for a missing file and for a directory read as a file.
TEST_F(FilesTest, AnInputThatCannotBeReadSaysWhy) {
  fs::create_directory(dir / "logs");
  const struct {
    std::string arguments, message;
  } cases[] = {
      {"fix sights.toml", "cannot read sights.toml: No such file or directory"},
      {"fix logs", "cannot read logs: Is a directory"},
      {"reduce --csv none.csv", "cannot read none.csv: No such file or directory"},
      {"reduce --csv logs", "cannot read logs: Is a directory"},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.Status, 2) << c.arguments;
    EXPECT_EQ(run.Err, "sextaro-cli: " + c.message + "\n");
  }
}

TEST_F(FilesTest, DashReadsStandardInput) {
  const CliRun named = Cli("fix s.toml --format json");
  ASSERT_EQ(named.Status, 0) << named.Err;
  // Equal output also means that the JSON does not depend on how the input was named.
  EXPECT_EQ(Shell("\"$CLI\" fix - --format json < s.toml").Out, named.Out);
  const CliRun rows = Cli("reduce --csv c.csv --format csv");
  ASSERT_EQ(rows.Status, 0) << rows.Err;
  EXPECT_EQ(Shell("\"$CLI\" reduce --csv - --format csv < c.csv").Out, rows.Out);
  // Messages about what was read name it.
  const CliRun bad = Shell("sed 's/17 32.4/17 62.4/' s.toml | \"$CLI\" fix -");
  EXPECT_EQ(bad.Status, 2);
  EXPECT_EQ(bad.Err.rfind("sextaro-cli: standard input:15:6: sight 1: hs: ", 0), 0u) << bad.Err;
}

TEST_F(FilesTest, TheNameOfTheOutputGivesItsFormat) {
  const struct {
    std::string arguments, start;
  } written[] = {
      {"table --lat 31N --dec 15.5N -o page.pdf", "%PDF-"},
      {"table --lat 31N --dec 15.5N -o page.CSV", "lat_deg,"},
      {"table --lat 31N --dec 15.5N -o page.json", "["},
      {"table --lat 31N --dec 15.5N --format pdf -o page.pdf", "%PDF-"},
      {"table --lat 31N --dec 15.5N --format csv -o page.out", "lat_deg,"},
      {"fix s.toml -o fix.json", "{"},
  };
  for (const auto& w : written) {
    const CliRun run = Cli(w.arguments);
    ASSERT_EQ(run.Status, 0) << w.arguments << ": " << run.Err;
    // The output name is taken as the last word, so each case must end with it.
    const std::string name = w.arguments.substr(w.arguments.rfind(' ') + 1);
    EXPECT_EQ(ReadFile(dir / name).rfind(w.start, 0), 0u) << w.arguments;
    // Removed so that the listing at the end of the test shows only what the refused commands
    // might have left.
    fs::remove(dir / name);
  }
  const struct {
    std::string arguments, refusal;
  } refused[] = {
      {"table --lat 31N --dec 15.5N --format csv -o page.txt",
       "--format: csv does not match the name \"page.txt\", a text file"},
      {"table --lat 31N --dec 15.5N --format text -o page.pdf",
       "--format: text does not match the name \"page.pdf\", a pdf file"},
      {"table --lat 31N --dec 15.5N -o page.png",
       "-o: \"page.png\" names a png file; this command writes text, csv, json, pdf"},
      {"fix s.toml -o fix.csv", "-o: \"fix.csv\" names a csv file; this command writes text, json"},
  };
  for (const auto& r : refused) ExpectOneLineRefusal(Cli(r.arguments), r.refusal, r.arguments);
  EXPECT_EQ(Names(), (std::set<std::string>{"c.csv", "s.toml"}));
}

// Under a terminal (script gives the program one), PDF bytes are refused;
// a file named with -o is still written.
TEST_F(FilesTest, PdfIsNeverWrittenToATerminal) {
  // With -e, script returns the status of the command it ran, and /dev/null takes its transcript.
  // A terminal carries both output streams, so the error message is looked for in Out.
  const CliRun shown =
      Shell("script -qec '\"$CLI\" table --lat 31N --dec 15.5N --format pdf' /dev/null");
  EXPECT_EQ(shown.Status, 2);
  EXPECT_NE(shown.Out.find("sextaro-cli: --format: pdf is not written to a terminal; name a file "
                           "with -o FILE"),
            std::string::npos)
      << shown.Out;
  EXPECT_EQ(shown.Out.find("%PDF"), std::string::npos);
  const CliRun filed =
      Shell("script -qec '\"$CLI\" table --lat 31N --dec 15.5N -o page.pdf' /dev/null");
  EXPECT_EQ(filed.Status, 0) << filed.Out;
  EXPECT_EQ(ReadFile(dir / "page.pdf").rfind("%PDF-", 0), 0u);
}

// A failed write is status 2 with its reason, and when the text fails the
// picture of the same run is not left either.
TEST_F(FilesTest, AFailedWriteIsStatusTwoAndLeavesNothing) {
  // On Linux a write to /dev/full fails as if the disk were full.
  const CliRun pdf = Shell("\"$CLI\" table --lat 31N..33N --dec 0..29.5 --format pdf -o /dev/full");
  EXPECT_EQ(pdf.Status, 2);
  EXPECT_EQ(pdf.Err, "sextaro-cli: cannot write /dev/full: No space left on device\n");
  const struct {
    // ">&-" closes standard output before the program starts, so a write to it has no valid
    // descriptor.
    std::string redirection, reason;
  } failures[] = {{">/dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
  for (const auto& f : failures) {
    for (const std::string command :
         {"\"$CLI\" fix s.toml --plot sheet.png ",
          "\"$CLI\" plan --dr '41 10N 070 15W' --date 2026-12-30 --plot sheet.png "}) {
      const CliRun run = Shell(command + f.redirection);
      EXPECT_EQ(run.Status, 2) << command << f.redirection;
      EXPECT_EQ(run.Err, "sextaro-cli: cannot write standard output: " + f.reason + "\n");
      // sheet.png was asked for in the same run, so its absence shows that the failed text held
      // the picture back.
      EXPECT_EQ(Names(), (std::set<std::string>{"c.csv", "s.toml"})) << command << f.redirection;
    }
  }
  // The counterpart: when both writes succeed, both files appear.
  const CliRun together = Cli("fix s.toml --plot sheet.png -o fix.txt");
  EXPECT_EQ(together.Status, 0) << together.Err;
  EXPECT_TRUE(fs::exists(dir / "sheet.png") && fs::exists(dir / "fix.txt"));
}

TEST_F(FilesTest, AReplacedFileKeepsItsPermissions) {
  // Three different modes, so no single default for new files could pass all three rounds.
  for (const fs::perms mode : {fs::perms(0640), fs::perms(0600), fs::perms(0664)}) {
    std::ofstream(dir / "page.txt") << "old\n";
    fs::permissions(dir / "page.txt", mode);
    ASSERT_EQ(Cli("table --lat 31N --dec 15.5N -o page.txt").Status, 0);
    // Without this, a run that left the old file alone would pass the check of its mode.
    EXPECT_NE(ReadFile(dir / "page.txt"), "old\n");
    EXPECT_EQ(fs::status(dir / "page.txt").permissions(), mode);
  }
}

// The program started as a shell starts it, with the signals at their
// defaults, writing a whole volume; the signal comes once its temporary file
// is there.
TEST_F(FilesTest, ASignalLeavesNoTemporaryAndEndsTheRunByThatSignal) {
  const struct {
    int signal;
    const char* format;
  } cases[] = {{SIGINT, "text"}, {SIGTERM, "text"}, {SIGHUP, "text"}, {SIGTERM, "pdf"}};
  for (const auto& c : cases) {
    // An absolute path, because the program is spawned in the test's own working directory and not
    // in the folder.
    const std::string target = (dir / "big.out").string();
    std::vector<std::string> arguments = {SEXTARO_CLI, "table",   "--lat",   "0..89",
                                          "--dec",     "0..29.5", "--names", "both",
                                          "--format",  c.format,  "-o",      target};
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    // posix_spawn finds the end of the arguments by this null pointer. The others point into
    // `arguments`, which must not change before the call.
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, s);
    sigset_t none;
    sigemptyset(&none);
    // Ignored and blocked signals are inherited by a new program. Without the reset, a test run
    // started with SIGHUP ignored, as nohup does, would hand that on and change what is tested.
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, SEXTARO_CLI, nullptr, &attributes, argv.data(), environ), 0);
    posix_spawnattr_destroy(&attributes);

    bool temporary = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Looks about once a millisecond for a name that starts with "big.out.", for up to 20 seconds.
    // The target "big.out" itself has no dot at the end and does not match.
    while (!temporary && std::chrono::steady_clock::now() < deadline) {
      for (const std::string& name : Names())
        temporary = temporary || name.rfind("big.out.", 0) == 0;
      if (!temporary) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Not an ASSERT, so that the child is still signalled and waited for when no temporary file
    // showed up.
    EXPECT_TRUE(temporary) << "no temporary file appeared";
    // Lets the writing get under way before the signal. The job must outlast this pause, which is
    // why it covers latitudes 0 to 89: a run that had already ended would fail the check of its
    // status.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    kill(pid, c.signal);
    int status = 0;
    // Waiting for the child to end comes before the listing below, so its clean-up is over when
    // the folder is read.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The program must die of the signal itself. An ordinary exit with a code such as 130 would
    // not count, since WIFSIGNALED is then false.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal)
        << strsignal(c.signal) << " " << c.format << ": status " << status;
    // Neither the temporary file nor a partly written big.out may remain.
    EXPECT_EQ(Names(), (std::set<std::string>{"c.csv", "s.toml"}))
        << strsignal(c.signal) << " " << c.format;
  }
}

}  // namespace
