// A scripted terminal whose keys are made up, from a seed, as the program
// waits for them: the answer suits the question on the cursor's row (a menu
// choice, a name, a number, Y to go on, any key to end), and now and then it
// is a Ctrl-Break, or an Esc or a key typed while the table page pauses. It
// keeps what it typed as a readable script. It checks the cursor and the text
// window each time the program presents the screen, and the rows each time
// the program waits for an answer or pauses: all the program has printed is
// on the screen then.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/Screen.h"
#include "tests/soak/RandomEntries.h"
#include "tests/support/ScriptedTerminal.h"

namespace sextaro::testing {

// Thrown when a run calls on the terminal far more often than its keys can
// explain: a loop that no longer waits for the user.
struct RunawayRun {};

class SoakTerminal : public ScriptedTerminal {
 public:
  // Types about keyBudget keys; after that the script is exhausted, except for
  // the key that ends the exit step.
  SoakTerminal(const Screen& screen, std::uint64_t seed, std::size_t keyBudget);

  std::optional<Key> ReadKey(double timeoutSeconds) override;
  void Sleep(double seconds) override;
  void Present(const Screen& screen) override;

  // Every key typed so far, one entry line a row: "{Enter}", "{Left}",
  // "{Break}", "{sleep Esc}" (typed during a pause) and the like.
  const std::string& Script() const { return script_; }
  std::size_t KeysTyped() const { return typed_; }
  // Ctrl-Breaks typed, at a prompt or during a pause; each must stop the run.
  int BreaksTyped() const { return breaks_; }
  // True once a Ctrl-C has been typed (a break only while a line is typed).
  bool CtrlCTyped() const { return ctrlC_; }
  // The first fault seen on a presented screen, or at a main-menu prompt a
  // text window other than the whole screen.
  const std::optional<std::string>& FirstFault() const { return fault_; }

 private:
  // Queues the answer to the question on the screen; nothing once the budget
  // is spent, but for the key that ends the exit step.
  void TypeAnswer();
  void Queue(const std::vector<Key>& keys);
  void CountCall();
  void CheckRows();
  void NoteFault(std::optional<std::string> fault);

  const Screen& screen_;
  RandomEntries entries_;
  std::size_t budget_;
  std::size_t typed_ = 0;
  std::size_t calls_ = 0;
  std::optional<std::uint64_t> checkedGeneration_;
  std::string script_;
  int breaks_ = 0;
  bool ctrlC_ = false;
  std::optional<std::string> fault_;
};

}  // namespace sextaro::testing
