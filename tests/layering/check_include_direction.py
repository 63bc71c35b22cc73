#!/usr/bin/env python3
"""Checks that every #include "folder/..." between the project's folders points
down the layers, that the folder graph has no cycle, and that each core
library's CMakeLists.txt links every core folder its sources include.

Usage: check_include_direction.py SOURCE_DIR
Prints one line per fault and exits 1 when there is any.
"""
import pathlib
import re
import sys

# The core, lowest first. A folder includes its own headers and those of
# lower layers only, never those of a folder beside it.
CORE_LAYERS = [
    ["version"],  # the generated version header, which includes nothing
    ["console"],
    ["navmath"],
    ["worksheet"],
    ["tablepage", "sight", "starid", "examples"],
    ["driver"],
    ["terminal"],  # the interactive program
]
# The companion program's folders sit on the core below the terminal program;
# cli/ holds the companion's executable, which no other folder includes.
COMPANION = ["angles", "almanac", "fix", "sightlog", "plan", "render", "cli"]
# Folders that include anything of the project and that nothing includes.
LEAVES = ["tests", "bench", "fuzz"]

RANK = {folder: rank for rank, layer in enumerate(CORE_LAYERS) for folder in layer}
CORE_BELOW_PROGRAM = [f for f in RANK if f != "terminal"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([A-Za-z0-9_]+)/', re.M)


def allowed(src: str, dst: str) -> bool:
    if src == dst or src in LEAVES:
        return True
    if dst in LEAVES:
        return False
    if src in RANK:
        return dst in RANK and RANK[dst] < RANK[src]
    if src in COMPANION:
        if dst == "cli":
            return False
        return dst in COMPANION or dst in CORE_BELOW_PROGRAM
    return True  # a folder outside the table (tools/) is not checked


def includes_by_folder(root: pathlib.Path):
    """{(src folder, dst folder): [file:line, ...]} over every C++ source."""
    edges = {}
    folders = set(RANK) | set(COMPANION) | set(LEAVES)
    for path in sorted(root.rglob("*")):
        rel = path.relative_to(root)
        if path.suffix not in (".h", ".hpp", ".cpp", ".cc") or rel.parts[0] not in folders:
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            dst = match.group(1)
            if dst not in folders:
                continue  # a system or package header
            line = text.count("\n", 0, match.start()) + 1
            edges.setdefault((rel.parts[0], dst), []).append(f"{rel}:{line}")
    return edges


def find_cycle(edges):
    graph = {}
    for src, dst in edges:
        if src != dst:
            graph.setdefault(src, set()).add(dst)
    state = {}

    def visit(node, path):
        state[node] = "open"
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt] if nxt in path else [node, nxt]
            if nxt not in state:
                cycle = visit(nxt, path + [nxt])
                if cycle:
                    return cycle
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            cycle = visit(node, [node])
            if cycle:
                return cycle
    return None


def unlinked(root: pathlib.Path, edges):
    """Core folders whose CMakeLists.txt does not name a core library they include."""
    faults = []
    for (src, dst), where in sorted(edges.items()):
        if src == dst or dst not in CORE_BELOW_PROGRAM:
            continue
        if src not in RANK and src != "bench":
            continue
        cmake = root / src / "CMakeLists.txt"
        if not cmake.exists():
            continue
        if not re.search(rf"\bsextaro_{dst}\b", cmake.read_text(encoding="utf-8")):
            faults.append(f"{src}/CMakeLists.txt does not link sextaro_{dst}, "
                          f"which {where[0]} includes")
    return faults


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1])
    edges = includes_by_folder(root)
    faults = []
    for (src, dst), where in sorted(edges.items()):
        if not allowed(src, dst):
            faults.extend(f"{w}: {src}/ includes {dst}/, a folder above or beside it"
                          for w in where)
    cycle = find_cycle(edges)
    if cycle:
        faults.append("the folders include each other in a cycle: " + " -> ".join(cycle))
    faults.extend(unlinked(root, edges))
    for fault in faults:
        print(fault)
    if not edges:
        print(f"no project includes found under {root}")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
