// Whether Ctrl-Z can stop the program. The terminal sends its SIGTSTP to the
// foreground process group, and the kernel drops the stop of a group that is
// orphaned: one that no shell with job control watches (a program started by
// setsid, on a pty without a shell, or by a shell without job control at the
// top of its session), which no one could resume.
#pragma once

namespace sextaro {

// True when standard input is the controlling terminal and a process up the
// chain of parents within the program's group has its parent in another group
// of the same session (the job-control shell). Also true when the chain
// cannot be followed (no /proc), which leaves Ctrl-Z to curses as before.
bool CtrlZCanStopTheProgram();

}  // namespace sextaro
