"""The real sextaro binary in a private tmux server at 80x25.

The program runs under `sh` (`bash` for job control), which records its exit status and the terminal
modes (`stty -a`) once it ends, prints a marker and stays, so that the pane can
still be read after the program has gone. Each pane has its own tmux server,
killed when the pane is closed.
"""

import os
import shlex
import shutil
import subprocess
import tempfile
import time

SHELL_MARKER = "SHELL-BACK"


class Failure(Exception):
    """A check that failed; the message says what was expected."""


class Pane:
    def __init__(self, binary, width=80, height=25, env=None, job_control=False):
        """env: variables set for the program alone (TERM, LC_ALL, ...).
        job_control: the shell runs the program as a job of its own, as an
        interactive shell does, and resumes it in the foreground whenever
        Ctrl-Z stops it (stops() counts the times)."""
        if shutil.which("tmux") is None:
            raise Failure("tmux is not installed")
        self.dir = tempfile.mkdtemp(prefix="sextaro-e2e-")
        self.socket = "sextaro-e2e-%d-%s" % (os.getpid(), os.path.basename(self.dir))
        self.status_file = os.path.join(self.dir, "status")
        self.stty_before = os.path.join(self.dir, "stty-before")
        self.stty_after = os.path.join(self.dir, "stty-after")
        self.stops_file = os.path.join(self.dir, "stops")
        # `trap : INT` keeps the shell alive through Ctrl-C; the program, started
        # afresh, gets the default action and installs its own handler.
        command = " ".join(["env"] + [shlex.quote("%s=%s" % item) for item in (env or {}).items()]
                           + [shlex.quote(os.path.abspath(binary))])
        if job_control:
            # 148 = 128 + SIGTSTP: the job stopped.
            command = ("set -m; {command}; status=$?; while [ $status -eq 148 ]; do "
                       "echo >> {stops}; fg >/dev/null; status=$?; done; (exit $status)"
                       ).format(command=command, stops=shlex.quote(self.stops_file))
        script = (
            "trap : INT; stty -a > {before}; {command}; echo \"EXIT:$?\" > {status}; "
            "stty -a > {after}; echo {marker}; exec sleep 600"
        ).format(
            before=shlex.quote(self.stty_before),
            command=command,
            status=shlex.quote(self.status_file),
            after=shlex.quote(self.stty_after),
            marker=SHELL_MARKER,
        )
        self.tmux("new-session", "-d", "-x", str(width), "-y", str(height),
                  "-e", "LANG=C.UTF-8", "-e", "LC_ALL=C.UTF-8",
                  "bash" if job_control else "sh", "-c", script)

    def tmux(self, *args):
        result = subprocess.run(["tmux", "-L", self.socket, "-f", "/dev/null", *args],
                                capture_output=True, text=True, timeout=10)
        if result.returncode != 0:
            raise Failure("tmux %s failed: %s" % (args[0], result.stderr.strip()))
        return result.stdout

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True)
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # Reading the pane.

    def rows(self):
        """The 25 rows (1-based: rows()[0] is row 1), trailing blanks removed."""
        lines = self.tmux("capture-pane", "-p").split("\n")
        height = int(self.tmux("display", "-p", "#{pane_height}"))
        lines = [line.rstrip() for line in lines[:height]]
        return lines + [""] * (height - len(lines))

    def row(self, number):
        return self.rows()[number - 1]

    def cursor(self):
        """The cursor as (row, column), 1-based."""
        x, y = self.tmux("display", "-p", "#{cursor_x} #{cursor_y}").split()
        return int(y) + 1, int(x) + 1

    def dump(self):
        return "\n".join("%2d|%s" % (i + 1, line) for i, line in enumerate(self.rows()))

    def wait_for(self, what, check, timeout=15.0):
        """Polls the pane until check(pane) is true; fails with the screen."""
        deadline = time.monotonic() + timeout
        while True:
            if check(self):
                return
            if time.monotonic() > deadline:
                raise Failure("timed out waiting for %s; the pane shows:\n%s" % (what, self.dump()))
            time.sleep(0.05)

    def wait_for_row(self, number, text, timeout=15.0):
        self.wait_for("row %d to read %r" % (number, text),
                      lambda p: p.row(number) == text, timeout)

    def wait_for_prompt(self, text, timeout=15.0):
        """Waits until the cursor stands after "? " on a row that starts with text."""
        def ready(p):
            row, column = p.cursor()
            line = p.row(row)
            return line.startswith(text) and line.endswith("?") and column == len(line) + 2
        self.wait_for("the prompt %r" % text, ready, timeout)

    def shows(self, text):
        return any(text in line for line in self.rows())

    # Typing.

    def send(self, *keys):
        """tmux key names (Enter, C-c, Left) or literal text."""
        self.tmux("send-keys", *keys)

    def type(self, text):
        self.tmux("send-keys", "-l", text)

    def send_bytes(self, data):
        """Raw bytes, as a terminal that tmux does not emulate would send them."""
        self.tmux("send-keys", "-H", *("%02x" % byte for byte in data))

    # After the program.

    def exit_status(self, timeout=15.0):
        deadline = time.monotonic() + timeout
        while not self.has_ended():
            if time.monotonic() > deadline:
                raise Failure("the program did not end; the pane shows:\n" + self.dump())
            time.sleep(0.05)
        with open(self.status_file) as f:
            return int(f.read().strip().split(":")[1])

    def press_until_exit(self, key, timeout=15.0):
        """Sends the key until the program ends: keys sent during the exit
        step's pause are emptied from the buffer, the first one after it ends
        the wait."""
        deadline = time.monotonic() + timeout
        while not self.has_ended():
            if time.monotonic() > deadline:
                raise Failure("the program did not end; the pane shows:\n" + self.dump())
            self.send(key)
            time.sleep(0.1)
        return self.exit_status()

    def stops(self):
        """How often the job-control shell saw the program stop."""
        if not os.path.exists(self.stops_file):
            return 0
        with open(self.stops_file) as f:
            return len(f.read().splitlines())

    def has_ended(self):
        return os.path.exists(self.status_file) and os.path.getsize(self.status_file) > 0

    def terminal_modes(self):
        """`stty -a` before the program started and after it ended."""
        self.wait_for("the shell after the program", lambda p: p.shows(SHELL_MARKER))
        with open(self.stty_before) as before, open(self.stty_after) as after:
            return before.read(), after.read()

    def program_pid(self, timeout=5.0):
        shell = int(self.tmux("display", "-p", "#{pane_pid}"))
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with open("/proc/%d/task/%d/children" % (shell, shell)) as f:
                children = f.read().split()
            if children:
                return int(children[0])
            time.sleep(0.05)
        raise Failure("the program did not start")
