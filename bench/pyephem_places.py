#!/usr/bin/python3
"""PyEphem's CPU time for places one at a time, to set beside sextaro's.

    /usr/bin/python3 bench/pyephem_places.py
        one place of the Sun, the Moon, Mars and Vega at instants 61 s apart
        from 2026-12-30 17:05:12, in microseconds each, as sextaro_bench's
        OnePlace and OneFittedPlace step them;
    /usr/bin/python3 bench/pyephem_places.py BODY FILE
        BODY's place at each time of FILE (one ISO time a line), a line each
        of GHA and Dec written out, as `sextaro-cli almanac BODY --times FILE
        --format csv` does: time the whole run with /usr/bin/time beside
        sextaro-cli's.
    /usr/bin/python3 bench/pyephem_places.py --write-times N STEP_S > FILE
        N times STEP_S seconds apart from 2026-12-30T17:05:12Z."""
import datetime
import math
import sys
import time

import ephem


def body_of(name):
    if name in ("Sun", "Moon", "Venus", "Mars", "Jupiter", "Saturn"):
        return getattr(ephem, name)()
    return ephem.star(name)


def place(observer, body, date):
    observer.date = date
    body.compute(date)
    gha = (observer.sidereal_time() - body.g_ra) % (2 * math.pi)
    return math.degrees(gha), math.degrees(body.g_dec)


def one_place_each():
    observer = ephem.Observer()
    start = ephem.Date("2026/12/30 17:05:12")
    count = 20000
    for name in ("Sun", "Moon", "Mars", "Vega"):
        body = body_of(name)
        begin = time.process_time()
        for i in range(count):
            place(observer, body, ephem.Date(start + i * 61 / 86400.0))
        us = (time.process_time() - begin) / count * 1e6
        print(f"PyEphem one place of {name}: {us:.1f} us of CPU")


def places_of_file(name, path):
    observer = ephem.Observer()
    body = body_of(name)
    out = []
    with open(path) as times:
        for line in times:
            text = line.strip()
            if not text:
                continue
            at = datetime.datetime.fromisoformat(text.replace("Z", ""))
            gha, dec = place(observer, body, ephem.Date(at))
            out.append(f"{text},{gha:.6f},{dec:.6f}\n")
    sys.stdout.write("".join(out))


def write_times(count, step):
    start = datetime.datetime(2026, 12, 30, 17, 5, 12)
    for i in range(count):
        print((start + datetime.timedelta(seconds=i * step)).isoformat() + "Z")


if len(sys.argv) == 4 and sys.argv[1] == "--write-times":
    write_times(int(sys.argv[2]), float(sys.argv[3]))
elif len(sys.argv) == 3:
    places_of_file(sys.argv[1], sys.argv[2])
else:
    one_place_each()
