/*
 * Runs the whole program against a scripted terminal and checks the main menu: its layout, the
 * rounding of choices, the Z correction switch and the ways a run can end. Typed keys are queued
 * before the run starts. A run then either returns an exit code or throws ScriptExhausted at the
 * prompt where the keys ran out, with the screen and the workspace left for inspection. Two
 * terminal subclasses at the end make a wait fail, to reach the fatal stop and the loss of the
 * terminal.
 */
#include <gtest/gtest.h>

#include <string>

#include "arithmetic/Stops.h"
#include "driver/Program.h"
#include "tests/support/Session.h"

namespace sextaro::testing {
namespace {

// Runs the program until the script runs out at a prompt, leaving the screen
// as the user would see it there.
void RunUntilScriptEnds(Session& s) {
  // ScriptExhausted has to pass through RunProgram uncaught, unlike a break or a fatal error,
  // which are turned into exit codes.
  EXPECT_THROW(RunProgram(s.con, s.ws), ScriptExhausted);
}

TEST(MainMenuTest, FirstMenuFollowsTheBanner) {
  Session s;
  RunUntilScriptEnds(s);
  EXPECT_EQ(s.Row(1), "");
  EXPECT_EQ(s.Row(2), " SEXTARO v2.8");
  EXPECT_EQ(s.Row(3), " 30 December 2026");
  EXPECT_EQ(s.Row(4), " SEXTARO contributors");
  EXPECT_EQ(s.Row(5), "");
  EXPECT_EQ(s.Row(6), "");
  EXPECT_EQ(s.Row(7), " 1 = HO-214 TABLE");
  EXPECT_EQ(s.Row(8), " 2 = SIGHT REDUCTION, " + kDeltaText + "d, LOP BY INTERCEPT METHOD");
  EXPECT_EQ(s.Row(9), " 3 = SIGHT REDUCTION, " + kDeltaText + "d, " + kDeltaText +
                          "t, LOP BY INTERCEPT METHOD");
  EXPECT_EQ(s.Row(10), " 4 = SIGHT REDUCTION, " + kDeltaText + "d, " + kDeltaText + "t, " +
                           kDeltaText + "L, LOP BY INTERCEPT METHOD");
  EXPECT_EQ(s.Row(11), " 5 = STAR ID");
  EXPECT_EQ(s.Row(12), " 6 = HELP");
  EXPECT_EQ(s.Row(13), " 7 = TOGGLE Z CORRECTION FOR DECLINATION MINUTES ( ON )");
  EXPECT_EQ(s.Row(14), " 8 = EXAMPLES FROM HO-214");
  EXPECT_EQ(s.Row(15), " 9 = EXIT");
  EXPECT_EQ(s.Row(16), "");
  // RowText keeps trailing blanks, so the blank after the question mark can be checked; those 23
  // characters put the cursor in column 24.
  EXPECT_EQ(s.screen.RowText(17).substr(0, 23), " ENTER CHOICE  [ 1 ] ? ");
  EXPECT_EQ(s.screen.CursorRow(), 17);
  EXPECT_EQ(s.screen.CursorColumn(), 24);
}

// Choices that round to nothing on the menu show it again at the top of a
// cleared screen, offering the number as typed.
TEST(MainMenuTest, ChoiceOutsideTheMenuShowsItAgainWithTheChoiceAsDefault) {
  // Exact halves go to the even neighbour, so 0.5 becomes 0 and 9.5 becomes 10, both off the menu.
  // "X" reads as 0. A negative number shows its sign where others have a blank, hence "[-3 ]".
  const struct {
    const char* typed;
    const char* offered;
  } cases[] = {
      {"0", " [ 0 ] ?"},   {"0.5", " [ .5 ] ?"},    {"-3", " [-3 ] ?"}, {"9.5", " [ 9.5 ] ?"},
      {"10", " [ 10 ] ?"}, {"1000", " [ 1000 ] ?"}, {"X", " [ 0 ] ?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Session s;
    s.terminal.Type(std::string(c.typed) + "\r");
    RunUntilScriptEnds(s);
    EXPECT_EQ(s.Row(1), "");
    // Without the banner the menu stands five rows higher than at the start: its first entry moves
    // from row 7 to row 2 and the prompt from row 17 to row 12.
    EXPECT_EQ(s.Row(2), " 1 = HO-214 TABLE");
    EXPECT_EQ(s.Row(11), "");
    EXPECT_EQ(s.Row(12), std::string(" ENTER CHOICE ") + c.offered);
    EXPECT_EQ(s.Row(13), "");
    EXPECT_EQ(s.ws.ZCorrection, "ON");
  }
}

TEST(MainMenuTest, NineAndChoicesRoundingToNineEndOnAClearedScreen) {
  // 8.6 rounds up and 9.4 rounds down to 9, so all three end the run.
  for (const char* typed : {"9", "8.6", "9.4"}) {
    SCOPED_TRACE(typed);
    Session s;
    s.terminal.Type(std::string(typed) + "\r");
    EXPECT_EQ(RunProgram(s.con, s.ws), kExitNormal);
    EXPECT_EQ(s.Text(), "");
    EXPECT_EQ(s.terminal.PendingKeys(), 0u);
  }
}

TEST(MainMenuTest, ExactHalvesRoundToTheEvenEntry) {
  // 6.5 shows the help (6), not the switch (7); 7.5 goes to the examples (8)
  // and leaves the switch alone; 8.5 does not end the run.
  Session help;
  help.terminal.Type("6.5\r");
  RunUntilScriptEnds(help);
  EXPECT_EQ(help.Row(1), " Dec rounded to nearest whole or half degree.");
  // The workspace keeps the choice as typed; rounding serves only to pick the entry.
  EXPECT_EQ(help.ws.MenuChoice, 6.5);

  Session examples;
  examples.terminal.Type("7.5\r");
  RunUntilScriptEnds(examples);
  EXPECT_EQ(examples.ws.ZCorrection, "ON");
  EXPECT_EQ(examples.ws.MenuChoice, 7.5);

  Session sight;
  // 2.5 rounds to 2, not 3, and the run stops at the first question of the sight reduction.
  sight.terminal.Type("2.5\r");
  RunUntilScriptEnds(sight);
  EXPECT_EQ(sight.screen.RowText(2).substr(0, 24), "ENTER DR LATITUDE (DEG) ");
  EXPECT_EQ(sight.ws.MenuChoice, 2.5);
}

TEST(MainMenuTest, SevenSwitchesTheZCorrectionShownOnLineEight) {
  Session once;
  once.terminal.Type("7\r");
  RunUntilScriptEnds(once);
  EXPECT_EQ(once.Row(8), " 7 = TOGGLE Z CORRECTION FOR DECLINATION MINUTES ( OFF )");
  EXPECT_EQ(once.ws.ZCorrection, "OFF");
  EXPECT_EQ(once.screen.RowText(12).substr(0, 23), " ENTER CHOICE  [ 7 ] ? ");

  Session twice;
  // The second Enter is an empty answer that accepts the offered 7, so the switch is turned back.
  twice.terminal.Type("7\r\r");
  RunUntilScriptEnds(twice);
  EXPECT_EQ(twice.Row(8), " 7 = TOGGLE Z CORRECTION FOR DECLINATION MINUTES ( ON )");
  EXPECT_EQ(twice.ws.ZCorrection, "ON");
}

TEST(MainMenuTest, ToggleTurnsAnyTextButOnToOnAndClearsTheScreen) {
  // Only the exact text "ON" turns to "OFF". The comparison minds case, so "on" counts as not on
  // and becomes "ON".
  const struct {
    const char* before;
    const char* after;
  } cases[] = {{"ON", "OFF"}, {"OFF", "ON"}, {"on", "ON"}, {"", "ON"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    Session s;
    s.screen.PrintLine("something");
    s.ws.ZCorrection = c.before;
    ToggleZCorrection(s.con, s.ws);
    EXPECT_EQ(s.ws.ZCorrection, c.after);
    EXPECT_EQ(s.Text(), "");
    EXPECT_EQ(s.screen.CursorRow(), 1);
  }
}

TEST(MainMenuTest, HelpReturnsToTheMenuWithItsChoiceAsDefault) {
  Session s;
  // The first Enter opens the help, and "ignored" with its Enter answers the help prompt rather
  // than the menu.
  s.terminal.Type("6\rignored\r");
  RunUntilScriptEnds(s);
  EXPECT_EQ(s.Row(2), " 1 = HO-214 TABLE");
  EXPECT_EQ(s.Row(12), " ENTER CHOICE  [ 6 ] ?");
}

TEST(MainMenuTest, BreakAtThePromptEndsWithTheExitStep) {
  Session s;
  // The break is requested before the run starts, so it takes effect at the first menu prompt.
  s.terminal.Break();
  s.terminal.TypeDuringSleep("ab");  // typed during the pause: emptied away
  s.terminal.Type("c");              // the key that ends the run
  EXPECT_EQ(RunProgram(s.con, s.ws), kExitBreak);
  // The break mark is written right behind the prompt, and the exit message follows on the next
  // row.
  EXPECT_EQ(s.Row(17), " ENTER CHOICE  [ 1 ] ? *Break*");
  EXPECT_EQ(s.Row(18), "Hit any key to return to system");
  EXPECT_EQ(s.Row(19), "");
  EXPECT_EQ(s.screen.CursorRow(), 19);
  EXPECT_EQ(s.screen.CursorColumn(), 1);
  EXPECT_GT(s.terminal.SleptSeconds(), 0);
  EXPECT_EQ(s.terminal.PendingKeys(), 0u);
}

TEST(MainMenuTest, FurtherBreakEndsTheExitStepWait) {
  // The second break may come during the pause or during the wait for a key. In both cases the
  // exit step ends without a key and the exit code is still the one for a break.
  for (bool duringPause : {false, true}) {
    SCOPED_TRACE(duringPause);
    Session s;
    s.terminal.Break();
    if (duringPause) {
      s.terminal.BreakDuringSleep();
    } else {
      s.terminal.Break();
    }
    EXPECT_EQ(RunProgram(s.con, s.ws), kExitBreak);
    EXPECT_EQ(s.Row(18), "Hit any key to return to system");
  }
}

// A terminal whose first wait fails as an arithmetic operation would, to reach
// the fatal stop from inside the menu.
class FailingTerminal : public ScriptedTerminal {
 public:
  std::optional<Key> ReadKey(double timeoutSeconds) override {
    // Only a call with a positive timeout is a wait; other calls go on to the script. Failing once
    // is enough, as the exit step must still be able to read its key afterwards.
    if (timeoutSeconds > 0 && !failed_) {
      // Set before the stop, because FatalStop leaves the method; otherwise the exit step's wait
      // would fail as well.
      failed_ = true;
      FatalStop(kDivisionByZero);
    }
    return ScriptedTerminal::ReadKey(timeoutSeconds);
  }

 private:
  bool failed_ = false;
};

TEST(MainMenuTest, FatalErrorShowsItsMessageOnTheNextRowThenTheExitStep) {
  Screen screen;
  FailingTerminal terminal;
  Console con(screen, terminal);
  // This key is not read at the menu, where the wait fails first; it is the one that ends the exit
  // step.
  terminal.Type("k");
  EXPECT_EQ(RunProgram(con), kExitFatal);
  EXPECT_EQ(screen.RowText(17).substr(0, 23), " ENTER CHOICE  [ 1 ] ? ");
  EXPECT_EQ(screen.RowText(18).substr(0, 17), "Division by zero ");
  // The message is followed by an empty row, so the exit step's text stands on row 20 and the
  // cursor on row 21.
  EXPECT_EQ(screen.RowText(19), std::string(80, ' '));
  EXPECT_EQ(screen.RowText(20).substr(0, 32), "Hit any key to return to system ");
  EXPECT_EQ(screen.CursorRow(), 21);
  EXPECT_EQ(terminal.PendingKeys(), 0u);
}

// A terminal that goes away once the run has been broken off.
class GoneAfterBreak : public ScriptedTerminal {
 public:
  std::optional<Key> ReadKey(double timeoutSeconds) override {
    // Until a break has been taken the script answers as usual, so the menu is reached normally
    // and only a later wait finds the terminal gone.
    if (timeoutSeconds > 0 && broken_) throw TerminalGone{};
    return ScriptedTerminal::ReadKey(timeoutSeconds);
  }
  bool TakeBreakRequest() override {
    const bool requested = ScriptedTerminal::TakeBreakRequest();
    // Once set, the flag stays set, even when later calls find no request. The result is passed on
    // unchanged so that the program still sees the break.
    broken_ = broken_ || requested;
    return requested;
  }

 private:
  bool broken_ = false;
};

TEST(MainMenuTest, LostTerminalDuringTheExitStepJustEndsIt) {
  Screen screen;
  GoneAfterBreak terminal;
  Console con(screen, terminal);
  terminal.Break();
  // Losing the terminal while waiting for the final key does not replace the exit code; the run
  // still reports the break.
  EXPECT_EQ(RunProgram(con), kExitBreak);
  EXPECT_EQ(screen.RowText(18).substr(0, 31), "Hit any key to return to system");
}

}  // namespace
}  // namespace sextaro::testing
