#include "console/Console.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "arithmetic/Stops.h"
#include "console/LineEditor.h"

namespace sextaro {

namespace {

// The single-precision rounding of 0.2.
constexpr double kRowPauseSeconds = double{0.2f};
// The shortest sleep of the pause, so that a remainder too small to move the
// clock cannot keep it asleep in ever smaller steps.
constexpr double kShortestSleepSeconds = 0.001;
constexpr char kCtrlC = '\x03';

// floor(field * 100000 + 0.5) / 100000 with a 64-bit significand and the wide
// exponent range of long double: never overflows, halves go upward.
double RoundedToFiveDecimals(double field) {
  const long double scaled = static_cast<long double>(field) * 100000.0L + 0.5L;
  return static_cast<double>(std::floor(scaled) / 100000.0L);
}

}  // namespace

Console::Console(Screen& screenModel, Terminal& terminal)
    : ScreenModel(screenModel), terminal_(terminal), clockStart_(terminal.MonotonicSeconds()) {}

void Console::PromptNumber(double& field) {
  FlushKeys();
  field = RoundedToFiveDecimals(field);
  ScreenModel.PrintText(" [");
  ScreenModel.PrintNumber(field);
  ScreenModel.PrintText("] ");
  // A number beyond what an entry may hold is asked again like a line of
  // more than one item, and nothing is stored.
  for (;;) {
    const std::optional<std::string> item = ReadItem("");
    if (item) {
      if (item->empty()) return;
      if (const std::optional<double> value = NumberEntryValue(*item)) {
        field = *value;
        return;
      }
    }
    RedoFromStart();
  }
}

void Console::PromptText(std::string& field) {
  FlushKeys();
  ScreenModel.PrintText(" [ ");
  ScreenModel.PrintText(field);
  ScreenModel.PrintText(" ] ");
  std::string item = ReadEntry("");
  if (!item.empty()) field = std::move(item);
}

void Console::WaitForEnter() {
  FlushKeys();
  ReadEntry("PRESS ENTER TO CONTINUE ");
}

void Console::WaitForYes() {
  ScreenModel.PrintText("PRESS 'Y' TO CONTINUE");
  for (;;) {
    const Key key = WaitForKey();
    if (key == "Y" || key == "y") return;
  }
}

void Console::RowPause() {
  const double start = ClockSeconds();
  for (;;) {
    CheckBreak();
    const double elapsed = ClockSeconds() - start;
    if (elapsed >= kRowPauseSeconds) return;
    terminal_.Present(ScreenModel);
    terminal_.Sleep(std::max(kRowPauseSeconds - elapsed, kShortestSleepSeconds));
  }
}

void Console::FlushKeys() {
  while (!ReadKeyNoWait().empty()) {
  }
}

Key Console::ReadKeyNoWait() {
  std::optional<Key> key = terminal_.ReadKey(0);
  CheckBreak();
  return key ? *key : Key{};
}

Key Console::WaitForKey() {
  for (;;) {
    CheckBreak();
    terminal_.Present(ScreenModel);
    std::optional<Key> key = terminal_.ReadKey(kWaitForever);
    CheckBreak();
    if (key) return *key;
  }
}

std::string Console::ReadEntry(std::string_view prompt) {
  for (;;) {
    if (std::optional<std::string> item = ReadItem(prompt)) return *item;
    RedoFromStart();
  }
}

double Console::ClockSeconds() {
  return terminal_.MonotonicSeconds() - clockStart_;
}

void Console::CheckBreak() {
  if (terminal_.TakeBreakRequest()) throw BreakStop{};
}

std::optional<std::string> Console::ReadItem(std::string_view prompt) {
  // The prompt goes out as it stands, without the fit rule.
  for (char c : prompt) ScreenModel.WriteChar(c);
  ScreenModel.WriteChar('?');
  ScreenModel.WriteChar(' ');
  return OneItemOf(ReadLine());
}

void Console::RedoFromStart() {
  ScreenModel.EndLine();
  ScreenModel.PrintLine("Redo from start");
}

std::string Console::ReadLine() {
  LineEditor editor(ScreenModel);
  for (;;) {
    const Key key = WaitForKey();
    // Ctrl-C stops the program while an entry is typed, like Ctrl-Break.
    if (key == keys::Char(kCtrlC)) throw BreakStop{};
    switch (editor.Apply(key)) {
      case LineEditor::Outcome::Refused:
        terminal_.Beep();
        break;
      case LineEditor::Outcome::Ended:
        editor.Finish();
        return editor.Line();
      case LineEditor::Outcome::Taken:
        break;
    }
  }
}

}  // namespace sextaro
