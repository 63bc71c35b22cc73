#!/usr/bin/python3
"""Altitude and azimuth from PyEphem (Debian's python3-ephem), the independent
reference for the planning tests' Hc and Zn: the apparent place as seen from
the position, no refraction (pressure 0).

Reads one case a line: "lat-deg lon-deg time body" (time as
"2026-12-30T22:05:00", the body's name with "_" for spaces) and prints
"alt-deg az-deg" for each."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from pyephem_reference import body, date, observer  # noqa: E402

for line in sys.stdin:
    fields = line.split()
    if len(fields) != 4:
        continue
    place = observer(fields[0], fields[1])
    place.date = date(fields[2])
    star = body(fields[3].replace("_", " "))
    star.compute(place)
    print(f"{math.degrees(star.alt):.6f} {math.degrees(star.az):.6f}")
