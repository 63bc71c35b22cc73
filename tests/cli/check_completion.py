#!/usr/bin/env python3
"""The bash completion of sextaro-cli, sourced into bash and asked as bash
asks it: it offers every command, every option and every choice that the
program's own --help lists, and only the files an option reads or writes.

usage: check_completion.py SEXTARO_CLI COMPLETION_SCRIPT
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

CLI, SCRIPT = (str(Path(arg).resolve()) for arg in sys.argv[1:3])
failures = []
checks = 0


def complete(*words, cwd=None):
    """What the completion offers with the cursor at the end of the last word."""
    quoted = " ".join("'" + w.replace("'", "'\\''") + "'" for w in words)
    driver = (f"source '{SCRIPT}'; COMP_WORDS=(sextaro-cli {quoted}); "
              f"COMP_CWORD={len(words)}; _sextaro_cli; printf '%s\\n' \"${{COMPREPLY[@]}}\"")
    out = subprocess.run(["bash", "--norc", "-c", driver], cwd=cwd, capture_output=True,
                         text=True, check=True).stdout
    return sorted(line for line in out.splitlines() if line)


def expect(what, got, wanted):
    global checks
    checks += 1
    if got != sorted(wanted):
        failures.append(f"{what}: wanted {sorted(wanted)}, got {got}")


def help_text(*command):
    return subprocess.run([CLI, *command, "--help"], capture_output=True, text=True,
                          check=True).stdout


def section(text, title):
    """The lines of a --help section, up to the next blank line."""
    lines = text.split(title + ":\n", 1)[1].split("\n\n", 1)[0]
    return lines.splitlines()


commands = [m.group(1) for line in section(help_text(), "Subcommands")
            if (m := re.match(r"  (\S+) ", line))]
expect("the commands", complete(""), commands)
expect("a command's start", complete("ta"), ["table"])
expect("the program's options", complete("-"), ["--help", "--version"])

for command in commands:
    options = {}
    for line in section(help_text(command), "Options"):
        m = re.match(r"  (?:-\w,)?(--[\w-]+)(?: (\S+))?", line)
        if m:
            options[m.group(1)] = m.group(2) or ""
    expect(f"{command}'s options", complete(command, "--"), options)
    for option, type_name in options.items():
        if re.fullmatch(r"[a-z0-9]+(\|[a-z0-9]+)+", type_name):
            expect(f"{command} {option}", complete(command, option, ""), type_name.split("|"))

# Values typed freely get nothing; files are offered where a file goes, by kind.
expect("an angle", complete("table", "--lat", ""), [])
expect("an option after a negative angle", complete("table", "--lat", "-41", "--d"), ["--dec"])
with tempfile.TemporaryDirectory() as folder:
    for name in ["log.toml", "sights.csv", "sheet.png", "notes.txt"]:
        Path(folder, name).touch()
    Path(folder, "logs").mkdir()
    expect("fix's log", complete("fix", "", cwd=folder), ["log.toml", "logs"])
    expect("a picture", complete("fix", "log.toml", "--plot", "", cwd=folder),
           ["sheet.png", "logs"])
    expect("a CSV", complete("reduce", "--csv", "", cwd=folder), ["sights.csv", "logs"])
    expect("an output", complete("table", "-o", "", cwd=folder),
           ["log.toml", "sights.csv", "sheet.png", "notes.txt", "logs"])

for failure in failures:
    print(failure)
print(f"{checks - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
