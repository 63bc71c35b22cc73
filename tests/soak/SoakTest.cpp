// Whole runs of the program on random keys, each from its own seed. Every run
// must end by menu 9, a break or a fatal stop with a screen that fits that
// end, or run out of script at a prompt; every screen presented on the way
// must be sound.
//
// SEXTARO_SOAK_RUNS sets the number of runs (seeds 1 to n) for a longer soak;
// SEXTARO_SOAK_SEED replays one run and prints its keys and last screen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "arithmetic/Stops.h"
#include "console/Console.h"
#include "console/Screen.h"
#include "driver/Program.h"
#include "navmath/TableEntry.h"
#include "tests/soak/ScreenChecks.h"
#include "tests/soak/SoakTerminal.h"
#include "tests/support/Session.h"
#include "worksheet/Worksheet.h"

namespace sextaro::testing {
namespace {

constexpr std::uint64_t kDefaultRuns = 1000;
constexpr const char* kExitStepText = "Hit any key to return to system";
constexpr std::array<const char*, 3> kFatalMessages = {kDivisionByZero, kOverflow,
                                                       kIllegalFunctionCall};

// Runs end at all depths: from a few entries to a long walk through the menu.
std::size_t KeyBudgetOf(std::uint64_t seed) {
  return 20 + static_cast<std::size_t>((seed * 2654435761u) % 600);
}

struct SoakSession {
  SoakSession(std::uint64_t seed, std::size_t keyBudget) : terminal(screen, seed, keyBudget) {}

  Screen screen;
  SoakTerminal terminal;
  Console con{screen, terminal};
  Worksheet ws = StartWorksheet();

  std::string Row(int row) const { return TrimmedRow(screen, row); }
};

// The first row at or below `from` that starts with the text; 0 when none.
int RowStartingWith(const SoakSession& s, std::string_view text, int from = 1) {
  for (int row = from; row <= kScreenRows; ++row) {
    if (s.Row(row).starts_with(text)) return row;
  }
  return 0;
}

// The row where the text ends, read across the rows as output wraps at column
// 80; 0 when the screen does not hold it.
int RowEnding(const SoakSession& s, std::string_view text) {
  std::string cells;
  for (int row = 1; row <= kScreenRows; ++row) cells += s.screen.RowText(row);
  const std::size_t at = cells.find(text);
  if (at == std::string::npos) return 0;
  return static_cast<int>((at + text.size() - 1) / kScreenColumns) + 1;
}

struct RunEnd {
  // 0, 130 or 1 as RunProgram returned it; nothing when the script ran out.
  std::optional<int> status;
  std::string fatalMessage;
  std::vector<std::string> faults;
};

// What the screen must show after the run ended with the status.
void CheckEndScreen(const SoakSession& s, RunEnd& end) {
  const bool broke = s.terminal.BreaksTyped() > 0;
  if (!end.status) {
    if (broke) end.faults.push_back("a Ctrl-Break did not stop the run");
    return;
  }
  switch (*end.status) {
    case kExitNormal:
      if (broke) end.faults.push_back("a Ctrl-Break did not stop the run");
      for (int row = 1; row <= kScreenRows; ++row) {
        if (!s.Row(row).empty()) end.faults.push_back("menu 9 left row " + std::to_string(row));
      }
      break;
    case kExitBreak: {
      if (!broke && !s.terminal.CtrlCTyped()) end.faults.push_back("a break nobody typed");
      const int breakRow = RowEnding(s, "*Break*");
      if (breakRow == 0 || RowStartingWith(s, kExitStepText, breakRow + 1) == 0) {
        end.faults.push_back("no *Break* and exit step on the screen");
      }
      break;
    }
    case kExitFatal: {
      int messages = 0;
      int messageRow = 0;
      for (const char* message : kFatalMessages) {
        for (int row = 1; row <= kScreenRows; ++row) {
          if (!s.Row(row).starts_with(message)) continue;
          ++messages;
          messageRow = row;
          end.fatalMessage = message;
        }
      }
      if (messages != 1) {
        end.faults.push_back(std::to_string(messages) + " fatal messages on the screen");
      } else if (RowStartingWith(s, kExitStepText, messageRow + 1) == 0) {
        end.faults.push_back("no exit step after the fatal message");
      }
      break;
    }
    default:
      end.faults.push_back("exit status " + std::to_string(*end.status));
  }
}

// What the run left in the worksheet: every number finite, and no name or sign
// emptied (an entry of nothing keeps the old text).
void CheckWorksheet(const Worksheet& ws, RunEnd& end) {
  const TableEntry& t = ws.Table;
  const double numbers[] = {ws.MenuChoice,
                            ws.ExampleChoice,
                            ws.StarIdChoice,
                            ws.AzEntry,
                            ws.ZnEntry,
                            ws.LatDeg,
                            ws.LatMin,
                            ws.DecDeg,
                            ws.DecMin,
                            ws.GhaDeg,
                            ws.GhaMin,
                            ws.LonDeg,
                            ws.LonMin,
                            ws.HoDeg,
                            ws.HoMin,
                            ws.Working.WorkLat,
                            ws.Working.WorkDec,
                            ws.Working.ExactDec,
                            ws.Working.TabDec,
                            ws.Working.AdjDec,
                            ws.Working.DecIncrement,
                            ws.Working.WorkHa,
                            ws.Working.ExactHa,
                            t.Alt,
                            t.AltExactHa,
                            t.AltExactDec,
                            t.Az,
                            t.DeltaD,
                            t.DeltaT,
                            t.AdjAlt,
                            t.AdjAz,
                            t.AdjDeltaD,
                            t.AdjDeltaT};
  for (double x : numbers) {
    if (!std::isfinite(x)) end.faults.push_back("a worksheet number is " + std::to_string(x));
  }
  for (const std::string* text :
       {&ws.ZCorrection, &ws.AzName, &ws.LatName, &ws.DecName, &ws.LonName, &ws.HoSign}) {
    if (text->empty()) end.faults.push_back("a worksheet name became empty");
  }
}

RunEnd RunOnce(SoakSession& s) {
  RunEnd end;
  try {
    end.status = RunProgram(s.con, s.ws);
  } catch (const ScriptExhausted&) {
  } catch (const RunawayRun&) {
    end.faults.push_back("the run stopped waiting for keys");
  } catch (const std::exception& e) {
    end.faults.push_back(std::string("exception: ") + e.what());
  } catch (...) {
    end.faults.push_back("an unknown exception");
  }
  if (const auto& fault = s.terminal.FirstFault()) end.faults.push_back(*fault);
  if (const auto fault = ScreenFault(s.screen)) end.faults.push_back("at the end: " + *fault);
  CheckEndScreen(s, end);
  CheckWorksheet(s.ws, end);
  return end;
}

std::string EndText(const RunEnd& end) {
  if (!end.status) return "script exhausted";
  std::string text = "exit " + std::to_string(*end.status);
  if (!end.fatalMessage.empty()) text += " (" + end.fatalMessage + ")";
  return text;
}

std::string Report(std::uint64_t seed, const SoakSession& s, const RunEnd& end) {
  std::string text = "seed " + std::to_string(seed) +
                     " (replay: SEXTARO_SOAK_SEED=" + std::to_string(seed) + "), " +
                     std::to_string(s.terminal.KeysTyped()) + " keys, " + EndText(end) + "\n";
  for (const std::string& fault : end.faults) text += "fault: " + fault + "\n";
  text += "keys:\n" + s.terminal.Script() + "\nscreen:\n";
  for (int row = 1; row <= kScreenRows; ++row) text += Readable(s.Row(row)) + "\n";
  return text;
}

std::uint64_t EnvNumber(const char* name, std::uint64_t otherwise) {
  const char* text = std::getenv(name);
  return text ? std::strtoull(text, nullptr, 10) : otherwise;
}

TEST(SoakTest, RandomKeysNeverBreakTheProgram) {
  if (const char* seedText = std::getenv("SEXTARO_SOAK_SEED")) {
    const std::uint64_t seed = std::strtoull(seedText, nullptr, 10);
    SoakSession s(seed, KeyBudgetOf(seed));
    const RunEnd end = RunOnce(s);
    std::cout << Report(seed, s, end);
    EXPECT_TRUE(end.faults.empty());
    return;
  }

  const std::uint64_t runs = EnvNumber("SEXTARO_SOAK_RUNS", kDefaultRuns);
  std::size_t keys = 0;
  std::map<std::string, int> ends;
  std::map<std::string, std::uint64_t> firstSeedOf;
  for (std::uint64_t seed = 1; seed <= runs; ++seed) {
    SoakSession s(seed, KeyBudgetOf(seed));
    const RunEnd end = RunOnce(s);
    keys += s.terminal.KeysTyped();
    if (!end.faults.empty()) {
      ADD_FAILURE() << Report(seed, s, end);
      return;
    }
    const std::string text = EndText(end);
    if (ends[text]++ == 0) firstSeedOf[text] = seed;
  }
  std::cout << runs << " runs, " << keys << " keys\n";
  for (const auto& [text, count] : ends) {
    std::cout << "  " << count << " x " << text << " (first: seed " << firstSeedOf[text] << ")\n";
  }
}

TEST(SoakTest, NonFiniteNumbersAreFoundAndProgramWordsAreNot) {
  const struct {
    const char* row;
    const char* word;  // nullptr: nothing found
  } cases[] = {
      {" [ inf ] ? ", "inf"},
      {"LAT -nan", "nan"},
      {"Hc 1.#INF", "INF"},
      {"NaN(ind)", "NaN"},
      {"= Infinity", "Infinity"},
      {"  SNAN", "SNAN"},
      {"INFO NORTH INFINITE", nullptr},
      {" LAT 30\xF8"
       "33'N, DEC N",
       nullptr},
      {" 1.7D+308 %-12 ", nullptr},
      {"Dec. Name Contrary to Lat. Name", nullptr},
      {"ENTER LATITUDE NAME (N/S)  [ N ] ? ", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const std::optional<std::string> word = NonFiniteWordIn(c.row);
    if (c.word) {
      EXPECT_EQ(word, std::optional<std::string>(c.word));
    } else {
      EXPECT_EQ(word, std::nullopt);
    }
  }
}

TEST(SoakTest, ScreenFaultNamesTheRowWithANonFiniteNumber) {
  Screen screen;
  EXPECT_EQ(ScreenFault(screen), std::nullopt);
  screen.MoveCursor(3, 1);
  screen.PrintText("Hc = -nan");
  EXPECT_EQ(ScreenFault(screen), "row 3 shows nan: Hc = -nan" + std::string(71, ' '));
}

}  // namespace
}  // namespace sextaro::testing
