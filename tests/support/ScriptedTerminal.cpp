/*
 * Plays scripted keys and breaks to the program in place of a keyboard. Events wait in one queue
 * in scripted order; ReadKey and Sleep each take only their own kind from its front, so an event
 * of the other kind holds back everything behind it. Keys arriving during a sleep go through the
 * buffer, which ReadKey empties first. Time moves only by the timeouts and sleeps the program asks
 * for.
 */
#include "tests/support/ScriptedTerminal.h"

#include <cmath>
#include <utility>

#include "console/Screen.h"
#include "tests/support/ScreenText.h"

namespace sextaro::testing {

void ScriptedTerminal::Type(std::string_view keys) {
  for (char c : keys) pending_.push_back({Arrival::OnWait, false, keys::Char(c)});
}

void ScriptedTerminal::TypeKey(const Key& key) {
  pending_.push_back({Arrival::OnWait, false, key});
}

void ScriptedTerminal::TypeAhead(std::string_view keys) {
  for (char c : keys) buffer_.push_back(keys::Char(c));
}

void ScriptedTerminal::TypeDuringSleep(std::string_view keys) {
  for (char c : keys) pending_.push_back({Arrival::OnSleep, false, keys::Char(c)});
}

void ScriptedTerminal::Break() {
  pending_.push_back({Arrival::OnWait, true, {}});
}

void ScriptedTerminal::BreakDuringSleep() {
  pending_.push_back({Arrival::OnSleep, true, {}});
}

std::size_t ScriptedTerminal::PendingKeys() const {
  std::size_t count = buffer_.size();
  for (const Event& e : pending_) count += e.isBreak ? 0 : 1;
  return count;
}

std::optional<Key> ScriptedTerminal::ReadKey(double timeoutSeconds) {
  if (!buffer_.empty()) {
    Key key = buffer_.front();
    buffer_.pop_front();
    return key;
  }
  // A poll with no timeout never draws on the script, and a break not yet taken ends the wait
  // before the next scripted key is used up.
  if (timeoutSeconds <= 0 || breakRequested_) return std::nullopt;
  if (!pending_.empty() && pending_.front().arrival == Arrival::OnWait) {
    Event e = pending_.front();
    pending_.pop_front();
    if (e.isBreak) {
      breakRequested_ = true;
      return std::nullopt;
    }
    return e.key;
  }
  // An endless wait with nothing to deliver would hang the test.
  if (std::isinf(timeoutSeconds)) throw ScriptExhausted{};
  now_ += timeoutSeconds;
  return std::nullopt;
}

void ScriptedTerminal::Sleep(double seconds) {
  while (!pending_.empty() && pending_.front().arrival == Arrival::OnSleep) {
    Event e = pending_.front();
    pending_.pop_front();
    if (e.isBreak) {
      breakRequested_ = true;
      // A break cuts the sleep short: neither now_ nor slept_ advances, and events behind it stay
      // queued.
      return;
    }
    buffer_.push_back(e.key);
  }
  now_ += seconds;
  slept_ += seconds;
}

void ScriptedTerminal::Present(const Screen& screen) {
  ++presents_;
  presented_.clear();
  for (int row = 1; row <= kScreenRows; ++row) presented_.push_back(TrimmedRow(screen, row));
}

std::string ScriptedTerminal::PresentedRow(int row) const {
  if (row < 1 || row > static_cast<int>(presented_.size())) return {};
  return presented_[row - 1];
}

bool ScriptedTerminal::TakeBreakRequest() {
  const bool requested = breakRequested_;
  breakRequested_ = false;
  return requested;
}

}  // namespace sextaro::testing
