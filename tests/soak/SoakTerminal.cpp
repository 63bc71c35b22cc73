/*
 * Plays the user of a soak run: when the program waits without limit and no key is pending, it
 * reads the question off the screen, queues a random answer and lets the base terminal deliver it.
 * Sleeps may bring a Break or a stray key. Along the way it logs the keys in script_, counts them
 * against a budget, keeps the first screen fault and throws when the program makes far too many
 * terminal calls.
 */
#include "tests/soak/SoakTerminal.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "tests/soak/ScreenChecks.h"
#include "tests/support/ScreenText.h"

namespace sextaro::testing {

namespace {

// Terminal calls allowed for each key of the budget: a whole table page of
// 181 rows takes fewer than a thousand.
constexpr std::size_t kCallsPerKey = 2000;

enum class Question {
  MainMenu,
  ExamplesMenu,
  StarIdChoice,
  YesNo,
  Name,
  Number,
  PressEnter,
  PressY,
  AnyKey,  // the exit step
  Other,   // "? " again after "Redo from start", a question pushed off its row
};

bool ScreenHasRow(const Screen& screen, std::string_view text) {
  for (int row = 1; row <= kScreenRows; ++row) {
    if (TrimmedRow(screen, row) == text) return true;
  }
  return false;
}

// What the row with the cursor asks for.
Question QuestionOnScreen(const Screen& screen) {
  // The order of the tests matters. "ENTER DR LATITUDE NAME (N/S)" also starts with "ENTER ", so
  // names and signs must be recognised before numbers.
  const std::string row = screen.RowText(screen.CursorRow());
  const auto startsWith = [&row](std::string_view text) { return row.starts_with(text); };
  const auto holds = [&row](std::string_view text) { return row.find(text) != std::string::npos; };
  if (startsWith("Hit any key to return to system")) return Question::AnyKey;
  if (startsWith("PRESS 'Y' TO CONTINUE")) return Question::PressY;
  if (startsWith("PRESS ENTER TO CONTINUE")) return Question::PressEnter;
  // Two menus share this prompt, so a row elsewhere on the screen tells them apart.
  if (startsWith(" ENTER CHOICE ") && ScreenHasRow(screen, " 9 = EXIT")) return Question::MainMenu;
  if (startsWith(" ENTER CHOICE ") && ScreenHasRow(screen, " 2 = ENTER Zn AZIMUTH")) {
    return Question::StarIdChoice;
  }
  if (startsWith("ENTER CHOICE") && ScreenHasRow(screen, " EXAMPLES FROM HO-214")) {
    return Question::ExamplesMenu;
  }
  if (holds("(Y/N)")) return Question::YesNo;
  if (holds("NAME") || holds("SIGN")) return Question::Name;
  if (startsWith("ENTER ")) return Question::Number;
  return Question::Other;
}

std::string KeyName(const Key& key) {
  if (keys::IsExtended(key)) {
    switch (static_cast<unsigned char>(key[1])) {
      case keys::kScanHome:
        return "{Home}";
      case keys::kScanUp:
        return "{Up}";
      case keys::kScanLeft:
        return "{Left}";
      case keys::kScanRight:
        return "{Right}";
      case keys::kScanEnd:
        return "{End}";
      case keys::kScanDown:
        return "{Down}";
      case keys::kScanIns:
        return "{Ins}";
      case keys::kScanDel:
        return "{Del}";
      case keys::kScanCtrlLeft:
        return "{Ctrl-Left}";
      case keys::kScanCtrlRight:
        return "{Ctrl-Right}";
      case keys::kScanCtrlEnd:
        return "{Ctrl-End}";
      default:
        return "{Scan " + std::to_string(static_cast<unsigned char>(key[1])) + "}";
    }
  }
  // Taken as unsigned, since a byte above ASCII may be negative as a char and would spoil the
  // range test and the hex form.
  const auto code = static_cast<unsigned char>(key[0]);
  switch (key[0]) {
    // The line break puts each entered line on its own line of the script.
    case keys::kEnter:
      return "{Enter}\n";
    case keys::kBackspace:
      return "{BS}";
    case keys::kTab:
      return "{Tab}";
    case keys::kEsc:
      return "{Esc}";
    case '\x03':
      return "{Ctrl-C}";
    // A typed brace is spelled out, so that a "{" in the script always opens a key name.
    case '{':
      return "{LBrace}";
    default:
      break;
  }
  if (code >= 32 && code < 127) return key;
  // The longest result, such as "{0xFF}", takes six characters and the terminator.
  char hex[8];
  std::snprintf(hex, sizeof hex, "{0x%02X}", code);
  return hex;
}

}  // namespace

SoakTerminal::SoakTerminal(const Screen& screen, std::uint64_t seed, std::size_t keyBudget)
    : screen_(screen), entries_(seed), budget_(keyBudget) {}

std::optional<Key> SoakTerminal::ReadKey(double timeoutSeconds) {
  CountCall();
  // A read with a finite timeout gets no new answer, only what is already pending.
  if (std::isinf(timeoutSeconds) && PendingKeys() == 0) TypeAnswer();
  return ScriptedTerminal::ReadKey(timeoutSeconds);
}

void SoakTerminal::Sleep(double seconds) {
  CountCall();
  CheckRows();
  // Once the budget is spent, sleeps pass undisturbed.
  if (typed_ < budget_) {
    if (entries_.OneIn(2500)) {
      BreakDuringSleep();
      script_ += "{sleep Break}";
      ++breaks_;
      ++typed_;
    } else if (entries_.OneIn(40)) {
      // Mostly Esc, which ends a table listing; any other key is dropped.
      const Key key = entries_.OneIn(3) ? entries_.AnyKey() : keys::Char(keys::kEsc);
      // Extended keys drawn here are dropped, neither typed nor counted.
      if (key.size() == 1) {
        TypeDuringSleep(key);
        script_ += "{sleep " + KeyName(key) + "}";
        ++typed_;
      }
    }
  }
  ScriptedTerminal::Sleep(seconds);
}

// No copy of the rows as the base terminal makes: the soak reads the model
// itself, and checks the rows where the program waits (CheckRows).
void SoakTerminal::Present(const Screen& screen) {
  CountCall();
  // The place is checked at every presentation, which also catches a cursor that is astray only
  // between two waits.
  NoteFault(PlaceFault(screen));
}

void SoakTerminal::CheckRows() {
  // A screen is checked once, however often it is presented unchanged.
  if (screen_.Generation() == checkedGeneration_) return;
  checkedGeneration_ = screen_.Generation();
  NoteFault(ScreenFault(screen_));
}

void SoakTerminal::TypeAnswer() {
  CheckRows();
  const Question question = QuestionOnScreen(screen_);
  // With the budget spent nothing is queued, and the base terminal deals with the empty queue. The
  // exit step is still answered, so a program that has come that far can finish.
  if (question != Question::AnyKey && typed_ >= budget_) return;
  if (question == Question::MainMenu &&
      (screen_.WindowTop() != 1 || screen_.WindowBottom() != kScreenRows)) {
    NoteFault("main menu in the text window rows " + std::to_string(screen_.WindowTop()) + " to " +
              std::to_string(screen_.WindowBottom()));
  }
  // A Break takes the place of the answer and counts as one key.
  if (entries_.OneIn(300)) {
    Break();
    script_ += "{Break}\n";
    ++breaks_;
    ++typed_;
    return;
  }
  switch (question) {
    case Question::MainMenu:
      return Queue(entries_.MenuChoice());
    case Question::ExamplesMenu:
      return Queue(entries_.ExampleChoice());
    case Question::StarIdChoice:
      return Queue(entries_.StarIdChoice());
    case Question::YesNo:
      return Queue(entries_.YesNo());
    case Question::Name:
      return Queue(entries_.OneIn(8) ? entries_.AnyLine() : entries_.Name());
    case Question::Number:
      return Queue(entries_.OneIn(8) ? entries_.AnyLine() : entries_.Number());
    case Question::PressEnter:
      return Queue(entries_.OneIn(2) ? std::vector<Key>{keys::Char(keys::kEnter)}
                                     : entries_.AnyLine());
    case Question::PressY:
      return Queue({entries_.KeyForY()});
    case Question::AnyKey:
      return Queue({entries_.AnyKey()});
    case Question::Other:
      return Queue(entries_.AnyLine());
  }
}

void SoakTerminal::Queue(const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    TypeKey(key);
    script_ += KeyName(key);
    if (key == keys::Char('\x03')) ctrlC_ = true;
  }
  // Editing keys count too. A line is queued whole, so the total can end somewhat above the
  // budget.
  typed_ += keys.size();
}

void SoakTerminal::CountCall() {
  // The extra 10 leaves room for small budgets: a budget of 0 still allows 20000 calls, and one of
  // 100 allows 220000.
  if (++calls_ > kCallsPerKey * (budget_ + 10)) throw RunawayRun{};
}

void SoakTerminal::NoteFault(std::optional<std::string> fault) {
  // Only the first fault is kept, as later ones may merely follow from it.
  if (fault && !fault_) fault_ = std::move(fault);
}

}  // namespace sextaro::testing
