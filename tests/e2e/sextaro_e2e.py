"""End-to-end cases: the real program in tmux at 80x25.

Usage: sextaro_e2e.py BINARY CASE  (CASE "list" prints the case names)
"""

import fcntl
import os
import pty
import select
import signal
import struct
import subprocess
import sys
import termios
import time

from tmuxpane import Failure, Pane

DELTA = "\u2302"
DEGREE = "\u00b0"

MENU = [
    "",
    " 1 = HO-214 TABLE",
    " 2 = SIGHT REDUCTION, %sd, LOP BY INTERCEPT METHOD" % DELTA,
    " 3 = SIGHT REDUCTION, %sd, %st, LOP BY INTERCEPT METHOD" % (DELTA, DELTA),
    " 4 = SIGHT REDUCTION, %sd, %st, %sL, LOP BY INTERCEPT METHOD" % (DELTA, DELTA, DELTA),
    " 5 = STAR ID",
    " 6 = HELP",
    " 7 = TOGGLE Z CORRECTION FOR DECLINATION MINUTES ( ON )",
    " 8 = EXAMPLES FROM HO-214",
    " 9 = EXIT",
    "",
]

HELP = [
    " Dec rounded to nearest whole or half degree.",
    " Lat and H.A. rounded to nearest whole degree.",
    "",
    " Sign of %sd and %st are + if Alt. increases, or - if Alt. decreases" % (DELTA, DELTA),
    "   as table Dec or H.A. value approaches the exact value,",
    "   while going toward the adjoining tabulated value.",
    "",
    " Sign of %sL [ %sL = COS(Az.) ]:" % (DELTA, DELTA),
    " If Az > 90 deg then",
    "   If Lat DR > Lat AP then sign is -",
    "   If Lat DR < Lat AP then sign is +",
    " If Az < 90 deg then",
    "   If Lat DR > Lat AP then sign is +",
    "   If Lat DR < Lat AP then sign is -",
    "",
    " Dec: d dif, H.A.: t dif, Lat: L dif, are difference between table",
    "   and exact values",
    "",
    " If Lat is North and H.A. is East then Zn = Az",
    " If Lat is North and H.A. is West then Zn = 360 - Az",
    " If Lat is South and H.A. is East then Zn = 180 - Az",
    " If Lat is South and H.A. is West then Zn = 180 + Az",
    "",
]

TABLE_PROMPTS = [
    "ENTER LATITUDE (DEG) ",
    "ENTER LATITUDE (MIN) ",
    "ENTER LATITUDE SIGN (N/S) ",
    "ENTER DECLINATION (DEG) ",
    "ENTER DECLINATION (MIN) ",
    "ENTER DECLINATION SIGN (N/S) ",
    "ROUND LAT AND DEC TO TABLE VALUES (Y/N)",
]

SIGHT_PROMPTS = [
    "ENTER DR LATITUDE (DEG) ",
    "ENTER DR LATITUDE (MIN) ",
    "ENTER DR LATITUDE NAME (N/S) ",
    "ENTER DECLINATION (DEG) ",
    "ENTER DECLINATION (MIN) ",
    "ENTER DECLINATION NAME (N/S) ",
    "ENTER Ho (DEG) ",
    "ENTER Ho (MIN) ",
    "ENTER Ho SIGN (+/-) ",
    "ENTER GHA (DEG) ",
    "ENTER GHA (MIN) ",
    "ENTER DR LONGITUDE (DEG) ",
    "ENTER DR LONGITUDE (MIN) ",
    "ENTER DR LONGITUDE NAME (W/E) ",
]


def expect(what, got, want):
    if got != want:
        raise Failure("%s: want %r, got %r" % (what, want, got))


def expect_rows(pane, first_row, lines):
    rows = pane.rows()
    for offset, want in enumerate(lines):
        number = first_row + offset
        if rows[number - 1] != want:
            raise Failure("row %d: want %r, got %r; the pane shows:\n%s"
                          % (number, want, rows[number - 1], pane.dump()))


def later_menu_with_default(pane, default):
    """A menu after the first: at the top of a cleared screen, prompt on row 12."""
    pane.wait_for_row(12, " ENTER CHOICE  [ %s ] ?" % default)
    expect_rows(pane, 1, MENU[:7])
    expect_rows(pane, 9, MENU[8:])


def choose(pane, choice):
    pane.type(choice)
    pane.send("Enter")


def expect_terminal_restored(pane):
    before, after = pane.terminal_modes()
    expect("stty -a after the program", after, before)
    modes = after.split()
    for mode in ("icanon", "echo", "isig", "icrnl", "opost"):
        if mode not in modes:
            raise Failure("terminal mode %s not restored:\n%s" % (mode, after))
    if pane.shows("ENTER CHOICE") or pane.shows("Hit any key"):
        raise Failure("the program's screen is still shown:\n" + pane.dump())


def answer_with_enter(pane, prompts):
    for prompt in prompts:
        pane.wait_for_prompt(prompt)
        pane.send("Enter")


# The cases.


def banner_and_first_menu(binary):
    with Pane(binary) as pane:
        pane.wait_for_row(17, " ENTER CHOICE  [ 1 ] ?")
        expect_rows(pane, 1, ["", " SEXTARO v2.8", " 30 December 2026", " SEXTARO contributors", ""])
        expect_rows(pane, 6, MENU)
        expect_rows(pane, 18, [""] * 8)
        expect("cursor", pane.cursor(), (17, 24))


def glyphs(binary):
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        # The delta sign, code 127, as U+2302 in the menu lines.
        expect_rows(pane, 8, MENU[2:5])
        # A typed degree sign is the code 248 byte and is echoed as U+00B0; a
        # character without a code page 437 byte is refused.
        pane.type(DEGREE)
        pane.wait_for_row(17, " ENTER CHOICE  [ 1 ] ? " + DEGREE)
        pane.type("\u20ac")
        pane.type("5")
        pane.wait_for_row(17, " ENTER CHOICE  [ 1 ] ? %s5" % DEGREE)
        pane.send("Enter")  # not a number: 0
        later_menu_with_default(pane, "0")


def toggle_twice(binary):
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        choose(pane, "7")
        pane.wait_for_row(12, " ENTER CHOICE  [ 7 ] ?")
        expect_rows(pane, 8, [" 7 = TOGGLE Z CORRECTION FOR DECLINATION MINUTES ( OFF )"])
        pane.send("Enter")
        pane.wait_for_row(8, " 7 = TOGGLE Z CORRECTION FOR DECLINATION MINUTES ( ON )")
        later_menu_with_default(pane, "7")


def help_screen(binary):
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        choose(pane, "6")
        pane.wait_for_prompt("PRESS ENTER TO CONTINUE ")
        expect_rows(pane, 1, HELP + ["PRESS ENTER TO CONTINUE ?", ""])
        choose(pane, "whatever")
        later_menu_with_default(pane, "6")


def off_menu_choices(binary):
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        choose(pane, "0")
        later_menu_with_default(pane, "0")
        expect_rows(pane, 13, [""] * 13)
        choose(pane, "9.5")
        later_menu_with_default(pane, "9.5")


def break_at_prompt(binary):
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        pane.type("12")
        pane.wait_for_row(17, " ENTER CHOICE  [ 1 ] ? 12")
        pane.send("C-c")
        pane.wait_for_row(18, "Hit any key to return to system")
        expect_rows(pane, 17, [" ENTER CHOICE  [ 1 ] ? 12*Break*"])
        expect("exit status", pane.press_until_exit("x"), 130)
        expect_terminal_restored(pane)


def exit_with_nine(binary):
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        choose(pane, "9")
        expect("exit status", pane.exit_status(), 0)
        expect_terminal_restored(pane)


def sigterm_restores_the_terminal(binary):
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        os.kill(pane.program_pid(), signal.SIGTERM)
        expect("exit status", pane.exit_status(), 128 + signal.SIGTERM)
        expect_terminal_restored(pane)


def small_terminal_waits(binary):
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        pane.tmux("resize-window", "-x", "60", "-y", "20")
        pane.wait_for("the size notice", lambda p: p.row(1).startswith("SEXTARO needs an 80x25"))
        choose(pane, "7")  # kept in the key buffer while the notice shows
        pane.tmux("resize-window", "-x", "90", "-y", "30")
        pane.wait_for_row(12, " ENTER CHOICE  [ 7 ] ?")
        expect_rows(pane, 8, [" 7 = TOGGLE Z CORRECTION FOR DECLINATION MINUTES ( OFF )"])
        expect("cursor", pane.cursor(), (12, 24))

        # A Ctrl-C while the notice shows is not lost: its stop shows as soon
        # as the screen can be shown.
        pane.tmux("resize-window", "-x", "60", "-y", "20")
        pane.wait_for("the size notice", lambda p: p.row(1).startswith("SEXTARO needs an 80x25"))
        pane.send("C-c")
        pane.tmux("resize-window", "-x", "80", "-y", "25")
        pane.wait_for_row(13, "Hit any key to return to system")
        expect_rows(pane, 12, [" ENTER CHOICE  [ 7 ] ? *Break*"])
        # A key without a character is "any key" too.
        expect("exit status", pane.press_until_exit("F1"), 130)
        expect_terminal_restored(pane)


def not_a_terminal(binary):
    for name, stdin, stdout in (("stdin", subprocess.DEVNULL, None), ("stdout", None, subprocess.PIPE)):
        master, slave = pty.openpty()
        try:
            result = subprocess.run([binary], stdin=slave if stdin is None else stdin,
                                    stdout=slave if stdout is None else stdout,
                                    stderr=subprocess.PIPE, timeout=10)
        finally:
            os.close(master)
            os.close(slave)
        expect("exit status without a terminal on " + name, result.returncode, 2)
        lines = result.stderr.decode().splitlines()
        if len(lines) != 1 or "terminal" not in lines[0]:
            raise Failure("want one line about the terminal on stderr, got %r" % lines)
        if stdout is not None and result.stdout:
            raise Failure("wrote %r to a stdout that is not a terminal" % result.stdout)


def table_page(binary):
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        choose(pane, "1")
        answer_with_enter(pane, TABLE_PROMPTS)
        pane.wait_for("the table header", lambda p: p.row(2).startswith(" H.A.   Alt."))
        header = pane.rows()[:3]
        if not header[0].startswith(" LAT 31%s00',  DEC 15%s30',  SAME" % (DEGREE, DEGREE)):
            raise Failure("header line 1: %r" % header[0])
        if DELTA + "d" not in header[2] or DEGREE not in header[2]:
            raise Failure("header line 3 lacks its glyphs: %r" % header[2])
        seen_first_rows = set()
        deadline = time.monotonic() + 60
        while len(seen_first_rows) < 4:
            rows = pane.rows()
            expect("header while the rows scroll", rows[:3], header)
            seen_first_rows.add(rows[3])
            if time.monotonic() > deadline:
                raise Failure("row 4 never scrolled: %r\n%s" % (seen_first_rows, pane.dump()))
            time.sleep(0.05)
        pane.send("Escape")
        pane.wait_for_row(25, "PRESS ENTER TO CONTINUE ?")
        expect_rows(pane, 1, header)
        if pane.shows("  93    5 25.0"):
            raise Failure("the listing ran to its end after Esc:\n" + pane.dump())
        pane.send("Enter")
        later_menu_with_default(pane, "1")


def sight_reduction(binary):
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        choose(pane, "2")
        answer_with_enter(pane, SIGHT_PROMPTS)
        pane.wait_for("the continue prompt", lambda p: p.shows("PRESS 'Y' TO CONTINUE"))
        intercept = [line for line in pane.rows() if line.startswith(" Intercept =")]
        if not intercept or "-30.7 NM Toward, Ho>Hc, Plot LOP from AP Lat and AP Lon" not in intercept[0]:
            raise Failure("intercept line: %r\n%s" % (intercept, pane.dump()))
        pane.send("Enter")
        pane.type("n")
        time.sleep(0.3)
        if not pane.shows("PRESS 'Y' TO CONTINUE"):
            raise Failure("left the result screen without Y:\n" + pane.dump())
        pane.type("y")
        later_menu_with_default(pane, "2")


def example_twelve(binary):
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        choose(pane, "8")
        pane.wait_for_row(16, "ENTER CHOICE [ 1 ] ?")
        expect_rows(pane, 14, ["12 = EXAMPLE 6-3  delta d, delta t, delta L"])
        choose(pane, "12")
        later_menu_with_default(pane, "8")
        choose(pane, "4")
        pane.wait_for_prompt("ENTER DR LATITUDE (DEG)  [ 37 ] ")
        answer_with_enter(pane, SIGHT_PROMPTS)
        pane.wait_for_row(25, "PRESS 'Y' TO CONTINUE")
        rows = pane.rows()
        intercept = [line for line in rows if line.startswith(" Intercept =")]
        want = "-20.9 NM Toward, Ho>Hc, Plot LOP from DR Lat and DR Lon"
        if not intercept or want not in intercept[0]:
            raise Failure("intercept line: %r\n%s" % (intercept, pane.dump()))
        pane.type("Y")
        later_menu_with_default(pane, "4")


MENU_PROMPT = " ENTER CHOICE  [ 1 ] ? "


def wait_for_entry(pane, text, at=None, row=17, prompt=MENU_PROMPT):
    """Waits until the entry after the prompt reads text, the cursor on its
    character at (counted from 0), or after it."""
    want_row = (prompt + text).rstrip()
    want_cursor = (row, len(prompt) + (len(text) if at is None else at) + 1)

    def shown(p):
        return p.row(row) == want_row and p.cursor() == want_cursor
    pane.wait_for("the entry %r with the cursor at %r" % (text, want_cursor), shown)


def wait_for_cursor(pane, where):
    pane.wait_for("the cursor at %r" % (where,), lambda p: p.cursor() == where)


def editing_keys_under(term):
    """The line editor's keys as tmux sends them, under one TERM."""
    def case(binary):
        with Pane(binary, env={"TERM": term}) as pane:
            pane.wait_for_prompt(" ENTER CHOICE ")
            pane.type("abc def")
            wait_for_entry(pane, "abc def")
            pane.send("Home")
            pane.type("X")
            wait_for_entry(pane, "Xbc def", at=1)
            pane.send("End")
            pane.type("!")
            wait_for_entry(pane, "Xbc def!")
            pane.send("C-Left")
            pane.type("Y")
            wait_for_entry(pane, "Xbc Yef!", at=5)
            pane.send("C-Right")
            pane.type("Z")
            wait_for_entry(pane, "Xbc Yef!Z")
            pane.send("Home", "IC")
            pane.type("<")
            wait_for_entry(pane, "<Xbc Yef!Z", at=1)
            pane.send("DC")
            wait_for_entry(pane, "<bc Yef!Z", at=1)
            pane.send("Right", "BSpace")
            wait_for_entry(pane, "<c Yef!Z", at=1)
            pane.send("C-End")
            wait_for_entry(pane, "<")
            # Keys the editor has no use for are refused, none of them typed.
            pane.send("F1", "PPage", "NPage", "BTab", "Up", "Down", "M-a", "F12", "Left", "Right")
            pane.type("q")
            wait_for_entry(pane, "<q")
            pane.send("Escape")
            wait_for_entry(pane, "")
            # Enter as a line feed, then as the keypad's Enter.
            pane.type("7")
            pane.send("C-j")
            later_menu_with_default(pane, "7")
            expect_rows(pane, 8, [" 7 = TOGGLE Z CORRECTION FOR DECLINATION MINUTES ( OFF )"])
            pane.type("7")
            pane.send("KPEnter")
            pane.wait_for_row(8, " 7 = TOGGLE Z CORRECTION FOR DECLINATION MINUTES ( ON )")
            later_menu_with_default(pane, "7")
    case.__name__ = "editing_keys_" + term.replace("-", "_")
    return case


# vt220, rxvt and gnome name Home and End's ESC [ 1 ~ and ESC [ 4 ~ Find and
# Select.
EDITING_KEY_CASES = [editing_keys_under(term) for term in
                     ("xterm-256color", "tmux-256color", "screen", "vt100", "linux", "vt220",
                      "rxvt-unicode-256color", "gnome")]


def other_key_sequences(binary):
    """Sequences of terminals other than tmux (rxvt, the xterm forms tmux
    does not send), one it knows of none, and Alt with a letter."""
    steps = [
        ("abc", "abc", None),
        (b"\x1b[7~X", "Xbc", 1),       # rxvt Home
        (b"\x1b[8~1", "Xbc1", None),   # rxvt End
        (b"\x1bOdY", "Ybc1", 1),       # rxvt Ctrl-Left
        (b"\x1bOF2", "Ybc12", None),   # application End
        (b"\x1b[HW", "Wbc12", 1),      # xterm Home
        (b"\x1bO5C3", "Wbc123", None),  # an old xterm's Ctrl-Right
        # No keys: each dropped whole.
        (b"\x1b[99~\x1b[[1;5~\x1bO5y\x1bO22222y4", "Wbc1234", None),
        (b"\x1bx5", "Wbc12345", None),  # Alt-X
        (b"\x1b[H\x1b[2~6", "6Wbc12345", 1),  # Home, Ins: inserted
        (b"\x1b[8^", "6", None),       # rxvt Ctrl-End
    ]
    with Pane(binary, env={"TERM": "xterm-256color"}) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        for keys, entry, at in steps:
            if isinstance(keys, bytes):
                pane.send_bytes(keys)
            else:
                pane.type(keys)
            wait_for_entry(pane, entry, at)


def run_on_a_pty(binary, keys):
    """Runs the program as the leader of a session of its own on a pty, as
    a terminal program without a shell starts it: sends the keys once the menu
    shows and returns the exit status a second later, None while it runs on."""
    pid, master = pty.fork()
    if pid == 0:
        os.environ.update(TERM="xterm-256color", LC_ALL="C.UTF-8")
        os.execv(binary, [binary])
    try:
        fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        shown = b""
        deadline = time.monotonic() + 15
        while MENU_PROMPT.encode() not in shown:
            if time.monotonic() > deadline:
                raise Failure("no menu on the pty: %r" % shown[-200:])
            if select.select([master], [], [], 0.1)[0]:
                shown += os.read(master, 65536)
        os.write(master, keys)
        time.sleep(1)
        ended, status = os.waitpid(pid, os.WNOHANG)
        return os.waitstatus_to_exitcode(status) if ended else None
    finally:
        if os.waitpid(pid, os.WNOHANG)[0] == 0:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        os.close(master)


def ctrl_z_without_job_control(binary):
    """Where Ctrl-Z cannot stop the program (no shell with job control above
    it), it does nothing, also with a key right after it."""
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        pane.type("1")
        pane.send("C-z", "2")
        wait_for_entry(pane, "12")
        expect_rows(pane, 7, MENU[1:10])
        pane.send("BSpace", "BSpace")
        choose(pane, "9")
        expect("exit status", pane.exit_status(), 0)
    expect("exit status on a pty of its own", run_on_a_pty(binary, b"\x1a1"), None)


def ctrl_z_with_job_control(binary):
    """Under a shell with job control Ctrl-Z stops the program, and it
    carries on where it was once the shell resumes it."""
    with Pane(binary, job_control=True) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        pane.type("1")
        wait_for_entry(pane, "1")
        pane.send("C-z")
        pane.wait_for("the job stopped once", lambda p: p.stops() == 1)
        wait_for_entry(pane, "1")
        pane.type("2")
        wait_for_entry(pane, "12")
        pane.send("BSpace", "BSpace")
        choose(pane, "9")
        expect("exit status", pane.exit_status(), 0)
        expect_terminal_restored(pane)


def typed_column_80(binary):
    """After a typed character lands in column 80 the cursor stays there."""
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        pane.type("x" * 57)
        pane.wait_for_row(17, MENU_PROMPT + "x" * 57)
        wait_for_cursor(pane, (17, 80))
        pane.type("y")
        pane.wait_for_row(18, "y")
        wait_for_cursor(pane, (18, 2))
        pane.send("BSpace")
        pane.wait_for_row(18, "")
        wait_for_cursor(pane, (17, 80))


def refuses_a_terminal_without_cursor_addressing(binary):
    for term in ("dumb", "sextaro-no-such-terminal", None):
        env = dict(os.environ)
        env.pop("TERM", None)
        if term is not None:
            env["TERM"] = term
        master, slave = pty.openpty()
        try:
            result = subprocess.run([binary], stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                                    env=env, timeout=20)
            os.set_blocking(master, False)
            try:
                written = os.read(master, 4096)
            except BlockingIOError:
                written = b""
        except subprocess.TimeoutExpired:
            raise Failure("TERM=%s: the program ran instead of refusing the terminal" % term)
        finally:
            os.close(master)
            os.close(slave)
        expect("exit status with TERM=%s" % term, result.returncode, 2)
        lines = result.stderr.decode().splitlines()
        if len(lines) != 1 or "terminal" not in lines[0]:
            raise Failure("TERM=%s: want one line about the terminal on stderr, got %r"
                          % (term, lines))
        expect("output to the terminal with TERM=%s" % term, written, b"")


def c_locale(binary):
    """LC_ALL=C says nothing of the terminal: the UTF-8 glyphs are used."""
    with Pane(binary, env={"LANG": "C", "LC_ALL": "C"}) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        expect_rows(pane, 8, MENU[2:5])
        pane.type(DEGREE + "5")
        wait_for_entry(pane, DEGREE + "5")


def crash_signal_restores_the_terminal(binary):
    with Pane(binary) as pane:
        pane.wait_for_prompt(" ENTER CHOICE ")
        os.kill(pane.program_pid(), signal.SIGSEGV)
        status = pane.exit_status()
        expect_terminal_restored(pane)
        # Passed on to the default action, or to a sanitizer's handler.
        if status != 128 + signal.SIGSEGV and not pane.shows("Sanitizer"):
            raise Failure("exit status %d, and no sanitizer report:\n%s" % (status, pane.dump()))


CASES = {f.__name__: f for f in (
    banner_and_first_menu, glyphs, toggle_twice, help_screen, off_menu_choices,
    break_at_prompt, exit_with_nine, sigterm_restores_the_terminal, small_terminal_waits,
    not_a_terminal, table_page, sight_reduction, example_twelve, *EDITING_KEY_CASES,
    other_key_sequences, ctrl_z_without_job_control, ctrl_z_with_job_control, typed_column_80, refuses_a_terminal_without_cursor_addressing,
    c_locale, crash_signal_restores_the_terminal)}


def main(argv):
    if len(argv) == 2 and argv[1] == "list":
        print("\n".join(CASES))
        return 0
    if len(argv) != 3 or argv[2] not in CASES:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        CASES[argv[2]](argv[1])
    except Failure as failure:
        print("FAILED %s: %s" % (argv[2], failure), file=sys.stderr)
        return 1
    print("passed %s" % argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
