// The prompts, the waits and the key buffer, through the scripted keyboard and
// the screen model.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "arithmetic/Stops.h"
#include "console/Console.h"
#include "tests/support/Session.h"

namespace sextaro {
namespace {

using testing::ScriptExhausted;
using testing::Session;

// The float nearest 0.2 lies slightly above the double 0.2, so a pause timed with the double
// constant would be too short for the check below.
constexpr double kPause = double{0.2f};

TEST(PromptNumberTest, OffersTheFieldInBracketsOnTheQuestionsRow) {
  struct Case {
    double field;
    const char* row;
  };
  // A number is offered with a blank or "-" in front and a blank behind, without a zero before the
  // point, and with a D exponent when very large.
  const Case cases[] = {
      {30, "ENTER LATITUDE (DEG)  [ 30 ] ? 7"},
      {0.5, "ENTER LATITUDE (DEG)  [ .5 ] ? 7"},
      {-5, "ENTER LATITUDE (DEG)  [-5 ] ? 7"},
      {1.7e303, "ENTER LATITUDE (DEG)  [ 1.7D+303 ] ? 7"},
  };
  for (const Case& c : cases) {
    Session s;
    double field = c.field;
    s.terminal.Type("7\r");
    s.screen.PrintText("ENTER LATITUDE (DEG) ");
    s.con.PromptNumber(field);
    EXPECT_EQ(s.Row(1), c.row);
    EXPECT_EQ(field, 7);
    EXPECT_EQ(s.screen.CursorRow(), 2);
    EXPECT_EQ(s.screen.CursorColumn(), 1);
  }
}

TEST(PromptNumberTest, EnterAloneKeepsTheFieldRoundedToFiveDecimals) {
  struct Case {
    double field;
    double kept;
  };
  // The results fit floor(x * 100000 + 0.5) worked out exactly: -2.0000051 gives floor(-200000.01)
  // = -200001, so -2.00001. Above 1E11 neighbouring doubles lie 2^-16 apart, wider than the fifth
  // decimal, so the value must come back unchanged.
  const Case cases[] = {
      {0.016666666666666666, 0.01667},
      {12.3456789, 12.34568},
      {-2.0000049, -2},
      {-2.0000051, -2.00001},
      {0.015625, 0.01563},    // an exact half goes upward...
      {-0.015625, -0.01562},  // ...also below zero
      {1e11, 1e11},
      {1e11 + 1.52587890625e-5, 1e11 + 1.52587890625e-5},  // one step above 1E11
      // Just below a half: a product rounded to double would reach it.
      {22.542585, 22.54258},
      {-0.353335, -0.35334},
  };
  for (const Case& c : cases) {
    // Blanks alone and an empty quoted text count as no answer, just like Enter.
    for (const char* answer : {"\r", "   \r", "\"\"\r"}) {
      Session s;
      double field = c.field;
      s.terminal.Type(answer);
      s.con.PromptNumber(field);
      EXPECT_EQ(field, c.kept) << "field " << c.field;
    }
  }
}

TEST(PromptNumberTest, StoresTheValueOfTheTypedText) {
  struct Case {
    const char* typed;
    double value;
  };
  // Blanks inside a number are skipped, and reading stops at the first character that does not
  // fit, so "45'" is 45 and "X" is 0. Quotes make "1,5" one item, of which the part before the
  // comma counts. The field starts at 30, so a stored 0 cannot be mistaken for a kept value.
  const Case cases[] = {
      {"  45  ", 45}, {"4 5", 45}, {"45'", 45}, {"X", 0}, {"\"1,5\"", 1}, {"-12.5D1", -125},
  };
  for (const Case& c : cases) {
    Session s;
    double field = 30;
    s.terminal.Type(std::string(c.typed) + "\r");
    s.con.PromptNumber(field);
    EXPECT_EQ(field, c.value) << "typed \"" << c.typed << "\"";
  }
}

TEST(PromptNumberTest, ALineOfTwoItemsIsAskedAgain) {
  Session s;
  double field = 30;
  // The bare comma splits the first line into two items; in quotes the same text is one item and
  // is accepted.
  s.terminal.Type("1,5\r\"1,5\"\r");
  s.screen.PrintText("ENTER LATITUDE (DEG) ");
  s.con.PromptNumber(field);
  EXPECT_EQ(field, 1);
  EXPECT_EQ(s.Text(),
            "ENTER LATITUDE (DEG)  [ 30 ] ? 1,5\n"
            "\n"
            "Redo from start\n"
            "? \"1,5\"");
  // The second question is on row 4, after the blank row and the message, so its Enter leads to
  // row 5. It is a bare "? " without the offer.
  EXPECT_EQ(s.screen.CursorRow(), 5);
  EXPECT_EQ(s.screen.CursorColumn(), 1);
}

TEST(PromptNumberTest, AnEntryBeyondTheLimitsIsAskedAgainAndStoresNothing) {
  // 1E309 is beyond the largest double, about 1.797E308. 2E303 is not, but times 100000 it would
  // be, unlike the 1.7E303 offered in the first test.
  for (const char* typed : {"1E309", "2E303", "12.5%", "40000%", "1E3&"}) {
    Session s;
    double field = 12.3456789;
    // The second Enter accepts the offer, so the field ends as its own rounded value if the
    // refused entry stored nothing.
    s.terminal.Type(std::string(typed) + "\r\r");
    s.con.PromptNumber(field);
    EXPECT_EQ(field, 12.34568) << typed;
    EXPECT_EQ(s.Text(), " [ 12.34568 ] ? " + std::string(typed) + "\n\nRedo from start\n?")
        << typed;
  }
}

TEST(PromptTextTest, OffersTheTextAndStoresTheItem) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // Outer blanks are dropped unless quoted, and letters keep their case. An empty quoted text
  // keeps the old field, so a text cannot be emptied here.
  const Case cases[] = {
      {"  s  ", "s"}, {"\" s \"", " s "}, {"\"\"", "N"},
      {"", "N"},      {"   ", "N"},       {"north", "north"},
  };
  for (const Case& c : cases) {
    Session s;
    std::string field = "N";
    s.terminal.Type(std::string(c.typed) + "\r");
    s.screen.PrintText("ENTER LATITUDE SIGN (N/S) ");
    s.con.PromptText(field);
    EXPECT_EQ(field, c.stored) << "typed \"" << c.typed << "\"";
    std::string row = "ENTER LATITUDE SIGN (N/S)  [ N ] ? " + std::string(c.typed);
    // Blanks at the end of the typed text are cut from the expected row to match what Row gives.
    // The "?" is in the row, so the search finds something.
    row.erase(row.find_last_not_of(' ') + 1);
    EXPECT_EQ(s.Row(1), row);
  }
}

TEST(PromptTextTest, ALineOfTwoItemsIsAskedAgain) {
  Session s;
  std::string field = "N";
  // Text after the closing quote spoils the whole line; the "S" before it is not taken.
  s.terminal.Type("\"S\" x\rS\r");
  s.con.PromptText(field);
  EXPECT_EQ(field, "S");
  EXPECT_EQ(s.Text(), " [ N ] ? \"S\" x\n\nRedo from start\n? S");
}

TEST(WaitForEnterTest, ThrowsTheLineAwayAndAsksWithTheWholePromptAgain) {
  Session s;
  // Both lines are used up: the first is refused for its comma, the second is accepted whatever it
  // says. Unlike PromptNumber, the repeat shows the full prompt.
  s.terminal.Type("a,b\rabc\r");
  s.con.WaitForEnter();
  EXPECT_EQ(s.Text(),
            "PRESS ENTER TO CONTINUE ? a,b\n"
            "\n"
            "Redo from start\n"
            "PRESS ENTER TO CONTINUE ? abc");
  EXPECT_EQ(s.terminal.PendingKeys(), 0u);
}

TEST(WaitForYesTest, DropsEveryOtherKeyWithoutEchoAndStopsAtTheFirstY) {
  for (const char* yes : {"Y", "y"}) {
    Session s;
    // The keys before the first y include an Enter, which must not end the wait. The extra Y
    // behind it has to stay unread, hence the one pending key.
    s.terminal.Type(std::string("x\rn ") + yes + "Y");
    s.con.WaitForYes();
    EXPECT_EQ(s.Text(), "PRESS 'Y' TO CONTINUE");
    EXPECT_EQ(s.terminal.PendingKeys(), 1u) << yes;
  }
}

TEST(ReadEntryTest, PrintsThePromptWithoutTheFitRule) {
  Session s;
  // Columns 75 to 80 hold six characters, so the prompt breaks after "ABCDEF". Moving it whole to
  // the next row would leave them blank.
  s.screen.MoveCursor(1, 75);
  s.terminal.Type("1\r");
  EXPECT_EQ(s.con.ReadEntry("ABCDEFGH"), "1");
  EXPECT_EQ(s.screen.RowText(1).substr(74), "ABCDEF");
  EXPECT_EQ(s.Row(2), "GH? 1");
}

TEST(ReadEntryTest, RefusedKeysBeepAndChangeNothing) {
  Session s;
  s.terminal.Type("12");
  s.terminal.TypeKey(keys::Extended(keys::kScanUp));
  // This is a string of its own because "\x013" would be read as the single character 0x13.
  s.terminal.Type("\x01");
  s.terminal.Type("3\r");
  EXPECT_EQ(s.con.ReadEntry(""), "123");
  EXPECT_EQ(s.terminal.Beeps(), 2);
}

TEST(ReadEntryTest, TheScreenIsPresentedBeforeTheWait) {
  Session s;
  double field = 30;
  s.screen.PrintText("ENTER LATITUDE (DEG) ");
  // With no key scripted, the wait ends in ScriptExhausted, which lets the test see what was on
  // show at that moment.
  EXPECT_THROW(s.con.PromptNumber(field), ScriptExhausted);
  EXPECT_EQ(s.terminal.PresentedRow(1), "ENTER LATITUDE (DEG)  [ 30 ] ?");
}

TEST(KeyBufferTest, KeysTypedAheadOfAPromptAreThrownAway) {
  Session s;
  double field = 30;
  // These keys are waiting before the prompt starts; without the flush they would answer it with
  // 9.
  s.terminal.TypeAhead("9\r");
  s.terminal.Type("5\r");
  s.con.PromptNumber(field);
  EXPECT_EQ(field, 5);
  EXPECT_EQ(s.Row(1), " [ 30 ] ? 5");

  s.terminal.TypeAhead("abc");
  s.con.FlushKeys();
  EXPECT_EQ(s.con.ReadKeyNoWait(), "");
}

TEST(KeyBufferTest, KeysTypedDuringThePauseStayForTheCaller) {
  Session s;
  // One key comes before the pause and one during it. Both must survive in typing order, since
  // RowPause, unlike the prompts, does not flush.
  s.terminal.TypeAhead("a");
  s.terminal.TypeDuringSleep("\x1B");
  s.con.RowPause();
  EXPECT_EQ(s.con.ReadKeyNoWait(), "a");
  EXPECT_EQ(s.con.ReadKeyNoWait(), "\x1B");
  EXPECT_EQ(s.con.ReadKeyNoWait(), "");
}

TEST(RowPauseTest, LastsThePauseOnTheClockAndPresentsFirst) {
  Session s;
  // Start the pause at an uneven clock reading.
  s.terminal.ReadKey(0.123);
  const double before = s.terminal.MonotonicSeconds();
  s.con.RowPause();
  // The margin above kPause allows for the steps of the clock; the lower bound has none, so a
  // pause may not end early.
  const double lasted = s.terminal.MonotonicSeconds() - before;
  EXPECT_GE(lasted, kPause);
  EXPECT_LT(lasted, kPause + 0.01);
  EXPECT_GE(s.terminal.Presents(), 1);

  // The clock counts from the console's making and never restarts.
  EXPECT_NEAR(s.con.ClockSeconds(), 0.123 + lasted, 1e-9);
}

TEST(WaitForKeyTest, TakesTheNextTypedKey) {
  Session s;
  s.terminal.TypeKey(keys::Extended(keys::kScanDel));
  EXPECT_EQ(s.con.WaitForKey(), keys::Extended(keys::kScanDel));
  EXPECT_GE(s.terminal.Presents(), 1);
}

TEST(BreakTest, ABreakStopsEveryWaitAndEveryKeyRead) {
  // Shared by the cases through reference captures, so the checks after the loop cover the entries
  // broken off halfway.
  double number = 30;
  std::string text = "N";
  const struct {
    const char* what;
    std::function<void(Session&)> script;
    std::function<void(Session&)> run;
  } cases[] = {
      {"number entry",
       [](Session& s) {
         s.terminal.Type("12");
         s.terminal.Break();
       },
       [&](Session& s) { s.con.PromptNumber(number); }},
      {"Ctrl-C in an entry", [](Session& s) { s.terminal.Type("12\x03"); },
       [&](Session& s) { s.con.PromptText(text); }},
      {"wait for Enter", [](Session& s) { s.terminal.Break(); },
       [](Session& s) { s.con.WaitForEnter(); }},
      {"row pause", [](Session& s) { s.terminal.BreakDuringSleep(); },
       [](Session& s) { s.con.RowPause(); }},
      {"row pause, break already pressed", [](Session& s) { s.terminal.BreakAhead(); },
       [](Session& s) { s.con.RowPause(); }},
      {"wait for Y",
       [](Session& s) {
         s.terminal.Type("n");
         s.terminal.Break();
       },
       [](Session& s) { s.con.WaitForYes(); }},
      {"wait for a key", [](Session& s) { s.terminal.Break(); },
       [](Session& s) { s.con.WaitForKey(); }},
      {"flush", [](Session& s) { s.terminal.BreakAhead(); }, [](Session& s) { s.con.FlushKeys(); }},
      {"read without waiting",
       [](Session& s) {
         // A key is ready here, yet the break must win over returning it.
         s.terminal.TypeAhead("k");
         s.terminal.BreakAhead();
       },
       [](Session& s) { s.con.ReadKeyNoWait(); }},
  };
  for (const auto& c : cases) {
    // Each case gets its own session, so keys left unread by one break cannot reach the next case.
    Session s;
    c.script(s);
    EXPECT_THROW(c.run(s), BreakStop) << c.what;
  }
  // Nothing was stored by the broken entries.
  EXPECT_EQ(number, 30);
  EXPECT_EQ(text, "N");
}

TEST(BreakTest, ABreakIsTakenOnce) {
  Session s;
  s.terminal.Break();
  EXPECT_THROW(s.con.WaitForKey(), BreakStop);
  // Typed after the throw, this key arrives normally only if the first wait used up the break.
  s.terminal.Type("k");
  EXPECT_EQ(s.con.WaitForKey(), "k");
}

}  // namespace
}  // namespace sextaro
