#include "cli/TemporaryFiles.h"

#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace sextaro::cli {
namespace {

constexpr std::array<int, 4> kCleanedSignals = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// One slot per temporary file being written. `InUse` is set only once the
// name is complete and cleared before the slot is reused, with the signals
// blocked around both, so the handler never reads half a name.
struct Slot {
  char Name[PATH_MAX];
  volatile sig_atomic_t InUse;
};
constexpr int kSlots = 4;
Slot slots[kSlots];

extern "C" void RemoveTemporariesAndDie(int number) {
  for (Slot& slot : slots)
    if (slot.InUse) unlink(slot.Name);
  // Die by the same signal: it is blocked while the handler runs and is
  // delivered, with its default action, as the handler returns.
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(number, &action, nullptr);
  raise(number);
}

// The handlers go in once, with the first temporary. A signal the run was
// started ignoring (nohup's SIGHUP, a background job's SIGINT) stays ignored.
void InstallHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int number : kCleanedSignals) {
    struct sigaction old = {};
    sigaction(number, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;
    struct sigaction action = {};
    action.sa_handler = RemoveTemporariesAndDie;
    sigemptyset(&action.sa_mask);
    for (int other : kCleanedSignals) sigaddset(&action.sa_mask, other);
    sigaction(number, &action, nullptr);
  }
}

// The cleaned signals held back for the life of this object.
class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t set;
    sigemptyset(&set);
    for (int number : kCleanedSignals) sigaddset(&set, number);
    sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;

 private:
  sigset_t old_;
};

Slot* SlotOf(const std::string& name) {
  for (Slot& slot : slots)
    if (slot.InUse && name == slot.Name) return &slot;
  return nullptr;
}

}  // namespace

int MakeTemporaryFile(std::string& pattern) {
  if (pattern.size() >= PATH_MAX) {
    errno = ENAMETOOLONG;
    return -1;
  }
  InstallHandlers();
  const SignalsBlocked blocked;
  Slot* free = nullptr;
  for (Slot& slot : slots)
    if (!slot.InUse && !free) free = &slot;
  if (!free) throw std::logic_error("more temporary files at once than the signal table holds");
  std::memcpy(free->Name, pattern.c_str(), pattern.size() + 1);
  const int fd = mkstemp(free->Name);
  if (fd < 0) return -1;
  pattern = free->Name;
  free->InUse = 1;
  return fd;
}

int RenameTemporaryFile(const std::string& temporary, const std::string& target) {
  const SignalsBlocked blocked;
  const int result = rename(temporary.c_str(), target.c_str());
  if (result != 0) return result;
  if (Slot* slot = SlotOf(temporary)) slot->InUse = 0;
  return 0;
}

void RemoveTemporaryFile(const std::string& temporary) {
  const SignalsBlocked blocked;
  unlink(temporary.c_str());
  if (Slot* slot = SlotOf(temporary)) slot->InUse = 0;
}

}  // namespace sextaro::cli
