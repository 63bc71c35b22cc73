#!/usr/bin/env python3
"""Checks that every #include "folder/..." between the project's folders points
down the layers, that the folder graph has no cycle, and that each library's
CMakeLists.txt links exactly the project folders its sources include.

Usage: check_include_direction.py SOURCE_DIR
Prints one line per fault and exits 1 when there is any.
"""
import pathlib
import re
import sys

# The core, lowest first. A folder includes its own headers and those of
# lower layers only, never those of a folder beside it.
CORE_LAYERS = [
    ["version", "arithmetic"],  # the generated version header; precision and stops
    ["console"],
    ["navmath"],
    ["worksheet"],
    ["reduction"],  # a sight reduced without a screen
    ["tablepage", "sight", "starid", "examples"],
    ["driver"],
    ["terminal"],  # the interactive program
]
# The companion program's folders, lowest first, on the core below the
# interactive program's own two folders; cli/ holds the companion's
# executable, which no other folder includes.
COMPANION_LAYERS = [
    ["angles"],
    ["almanac"],
    ["fix"],
    ["gps", "lunar"],  # GPS tracks, gpsd and the GPS checked against the fix; lunar
    # distances, the time from the Moon: both on fix's corrections and fixes
    ["sightlog", "plan", "chart"],  # chart: the fix written for a chart plotter
    # a hand-worked sight form checked, on the sight log's TOML reading; the
    # almanac's openings, on plan/'s events
    ["formcheck", "pages"],
    ["render"],
    ["cli"],
]
INTERACTIVE_ONLY = ["driver", "terminal"]
# Folders that include anything of the project and that nothing includes.
LEAVES = ["tests", "bench", "fuzz"]
# A folder's library where it is not sextaro_<folder>. What the program links
# of render/ is its cairo-free part; the drawing is a module loaded to draw.
LIBRARY = {"cli": "sextaro_cli_lib", "render": "sextaro_render_api"}

RANK = {folder: rank for rank, layer in enumerate(CORE_LAYERS) for folder in layer}
COMPANION_RANK = {folder: rank for rank, layer in enumerate(COMPANION_LAYERS) for folder in layer}
CORE_UNDER_COMPANION = [f for f in RANK if f not in INTERACTIVE_ONLY]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([A-Za-z0-9_]+)/', re.M)


def allowed(src: str, dst: str) -> bool:
    if src == dst or src in LEAVES:
        return True
    if dst in LEAVES:
        return False
    if src in RANK:
        return dst in RANK and RANK[dst] < RANK[src]
    if src in COMPANION_RANK:
        if dst in COMPANION_RANK:
            return COMPANION_RANK[dst] < COMPANION_RANK[src]
        return dst in CORE_UNDER_COMPANION
    return True  # a folder outside the table (tools/) is not checked


def includes_by_folder(root: pathlib.Path):
    """{(src folder, dst folder): [file:line, ...]} over every C++ source."""
    edges = {}
    folders = set(RANK) | set(COMPANION_RANK) | set(LEAVES)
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


def library_of(folder: str) -> str:
    return LIBRARY.get(folder, f"sextaro_{folder}")


def linked_folders(cmake_text: str):
    """{folder: library} for every project library a CMakeLists.txt names."""
    code = re.sub(r"#.*", "", cmake_text)
    named = set(re.findall(r"\bsextaro_[A-Za-z0-9_]+\b", code))
    libraries = {library_of(f): f for f in list(RANK) + list(COMPANION_RANK)}
    libraries["sextaro_core"] = "core"
    return {libraries[n]: n for n in named if n in libraries}


def link_faults(root: pathlib.Path, edges):
    """A library folder's CMakeLists.txt that leaves out a folder its sources
    include, or names one they do not."""
    faults = []
    included = {}
    for (src, dst), where in edges.items():
        if src != dst:
            included.setdefault(src, {})[dst] = where[0]
    for src in sorted(set(RANK) | set(COMPANION_RANK) | {"bench"}):
        cmake = root / src / "CMakeLists.txt"
        if not cmake.exists():
            continue
        linked = linked_folders(cmake.read_text(encoding="utf-8"))
        linked.pop(src, None)
        for dst, where in sorted(included.get(src, {}).items()):
            if dst in LEAVES:
                continue
            if dst not in linked:
                faults.append(f"{src}/CMakeLists.txt does not link {library_of(dst)}, "
                              f"which {where} includes")
        if src == "bench":
            continue  # a benchmark may link what its libraries need
        for dst, library in sorted(linked.items()):
            if dst == "core":
                faults.append(f"{src}/CMakeLists.txt links sextaro_core, all of the core: "
                              f"link the folders its sources include")
            elif dst not in included.get(src, {}):
                faults.append(f"{src}/CMakeLists.txt links {library}, "
                              f"but none of its sources includes {dst}/")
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
            why = ("the interactive program's alone" if src in COMPANION_RANK
                   and dst in INTERACTIVE_ONLY else "a folder above or beside it")
            faults.extend(f"{w}: {src}/ includes {dst}/, {why}" for w in where)
    cycle = find_cycle(edges)
    if cycle:
        faults.append("the folders include each other in a cycle: " + " -> ".join(cycle))
    faults.extend(link_faults(root, edges))
    for fault in faults:
        print(fault)
    if not edges:
        print(f"no project includes found under {root}")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
