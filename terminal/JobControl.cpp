#include "terminal/JobControl.h"

#include <sys/types.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace sextaro {

namespace {

// No chain of wrappers inside one process group is longer.
constexpr int kLongestChain = 64;

// The parent of a process, from /proc/PID/stat ("PID (NAME) STATE PPID ...",
// where the name may hold blanks and parentheses); 0 when it cannot be read.
pid_t ParentOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  if (!std::getline(in, stat)) return 0;
  const std::size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return 0;
  std::istringstream rest(stat.substr(nameEnd + 1));
  char state = 0;
  long parent = 0;
  if (!(rest >> state >> parent)) return 0;
  return static_cast<pid_t>(parent);
}

}  // namespace

bool CtrlZCanStopTheProgram() {
  const pid_t session = getsid(0);
  if (tcgetsid(STDIN_FILENO) != session) return false;  // not our terminal: no Ctrl-Z reaches us
  const pid_t group = getpgrp();
  pid_t pid = getpid();
  pid_t parent = getppid();
  for (int step = 0; step < kLongestChain; ++step) {
    if (parent <= 0) return true;
    if (getpgid(parent) != group) return getsid(parent) == session;
    pid = parent;
    parent = ParentOf(pid);
  }
  return true;
}

}  // namespace sextaro
