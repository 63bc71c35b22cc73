// A terminal for tests: keys scripted in advance, a fake clock, and the screen
// read back from the model.
//
// Typed keys arrive one at a time when the program waits for a key, so a
// prompt's flush of the key buffer never eats them. Keys typed ahead are in the
// buffer at once; keys typed during a sleep arrive while the program next
// sleeps (the table page's pause between rows).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/Terminal.h"

namespace sextaro::testing {

// Thrown when the program waits for a key that the script does not hold.
struct ScriptExhausted {};

class ScriptedTerminal : public Terminal {
 public:
  // Each character is one key; "\r" is Enter.
  void Type(std::string_view keys);
  void TypeKey(const Key& key);
  void TypeAhead(std::string_view keys);
  void TypeDuringSleep(std::string_view keys);
  // A Ctrl-Break that arrives when the program next waits for a key.
  void Break();
  // A Ctrl-Break that arrives while the program next sleeps.
  void BreakDuringSleep();
  // A Ctrl-Break already pressed: the next look for one sees it.
  void BreakAhead() { breakRequested_ = true; }

  int Beeps() const { return beeps_; }
  int Presents() const { return presents_; }
  // A row (trailing blanks removed) as the last Present showed it; empty
  // before the first.
  std::string PresentedRow(int row) const;
  double SleptSeconds() const { return slept_; }
  // Keys scripted but not yet taken by the program.
  std::size_t PendingKeys() const;

  std::optional<Key> ReadKey(double timeoutSeconds) override;
  void Sleep(double seconds) override;
  bool TakeBreakRequest() override;
  double MonotonicSeconds() override { return now_; }
  void Beep() override { ++beeps_; }
  void Present(const Screen& screen) override;

 private:
  enum class Arrival { OnWait, OnSleep };
  struct Event {
    Arrival arrival;
    bool isBreak;
    Key key;
  };

  std::deque<Event> pending_;
  std::deque<Key> buffer_;
  bool breakRequested_ = false;
  double now_ = 1000;  // an arbitrary start, so that nothing assumes zero
  double slept_ = 0;
  int beeps_ = 0;
  int presents_ = 0;
  std::vector<std::string> presented_;
};

}  // namespace sextaro::testing
