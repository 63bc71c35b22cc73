// The handlers of the signals that end the program while it drives the terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "terminal/SignalHandlers.h"

namespace sextaro {
namespace {

std::string gEvents;

void RecordRestore() {
  gEvents += "restore;";
}
extern "C" void RecordSignal(int signal) {
  gEvents += "handler " + std::to_string(signal) + ";";
}

struct sigaction ActionOf(int signal) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  return action;
}

void SetHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// A sanitizer's handler, say: the terminal is put back before it runs.
TEST(SignalHandlersTest, FatalSignalRestoresTheTerminalThenCallsTheHandlerBefore) {
  SetHandler(SIGTERM, RecordSignal);
  gEvents.clear();
  InstallSignalHandlers(RecordRestore);
  std::raise(SIGTERM);
  EXPECT_EQ(gEvents, "restore;handler " + std::to_string(SIGTERM) + ";");
  EXPECT_EQ(ActionOf(SIGTERM).sa_handler, RecordSignal);
  RestoreSignalHandlers();
}

void WriteRestored() {
  constexpr char kText[] = "terminal restored\n";
  (void)!write(STDERR_FILENO, kText, sizeof kText - 1);
}

TEST(SignalHandlersTest, FatalSignalWithTheDefaultActionIsRaisedAgain) {
  EXPECT_EXIT(
      {
        InstallSignalHandlers(WriteRestored);
        std::raise(SIGQUIT);
      },
      testing::KilledBySignal(SIGQUIT), "terminal restored");
}

TEST(SignalHandlersTest, EveryChangedHandlerIsPutBack) {
  const int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGTSTP, SIGWINCH};
  SetHandler(SIGHUP, SIG_IGN);
  struct sigaction before[std::size(kSignals)];
  for (std::size_t i = 0; i < std::size(kSignals); ++i) before[i] = ActionOf(kSignals[i]);

  InstallSignalHandlers(RecordRestore);
  EXPECT_NE(ActionOf(SIGINT).sa_handler, before[0].sa_handler);
  EXPECT_NE(ActionOf(SIGSEGV).sa_handler, before[4].sa_handler);
  // Ignored when the program started (nohup): it stays ignored.
  EXPECT_EQ(ActionOf(SIGHUP).sa_handler, SIG_IGN);
  // What curses installs for itself goes too.
  SetHandler(SIGWINCH, RecordSignal);
  RestoreSignalHandlers();

  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    SCOPED_TRACE(strsignal(kSignals[i]));
    const struct sigaction after = ActionOf(kSignals[i]);
    EXPECT_EQ(after.sa_handler, before[i].sa_handler);
    constexpr int kFlags = SA_SIGINFO | SA_RESTART | SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
    EXPECT_EQ(after.sa_flags & kFlags, before[i].sa_flags & kFlags);
  }
}

TEST(SignalHandlersTest, CtrlCIsABreakRequestTakenOnce) {
  InstallSignalHandlers(RecordRestore);
  EXPECT_FALSE(BreakRequested());
  std::raise(SIGINT);
  EXPECT_TRUE(BreakRequested());
  EXPECT_TRUE(TakeBreakRequest());
  EXPECT_FALSE(TakeBreakRequest());
  RestoreSignalHandlers();
}

// Without job control a Ctrl-Z stops nothing: it is taken once, and the
// default action is back afterwards.
TEST(SignalHandlersTest, RefusedCtrlZIsTakenOnceAndPutBack) {
  const struct sigaction before = ActionOf(SIGTSTP);
  InstallSignalHandlers(RecordRestore);
  RefuseSuspend();
  EXPECT_FALSE(TakeRefusedSuspend());
  std::raise(SIGTSTP);
  EXPECT_TRUE(TakeRefusedSuspend());
  EXPECT_FALSE(TakeRefusedSuspend());
  RestoreSignalHandlers();
  EXPECT_EQ(ActionOf(SIGTSTP).sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace sextaro
