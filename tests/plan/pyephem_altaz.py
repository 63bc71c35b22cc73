#!/usr/bin/python3
"""Altitude and azimuth from PyEphem (Debian's python3-ephem), the independent
reference for the planning tests' Hc and Zn: the apparent place as seen from
the position, no refraction (pressure 0).

Reads one case a line: "lat-deg lon-deg time body" (time as
"2026-12-30T22:05:00", the body's name with "_" for spaces) and prints
"alt-deg az-deg" for each."""
import math
import sys

import ephem

SOLAR = {"Venus": ephem.Venus, "Mars": ephem.Mars, "Jupiter": ephem.Jupiter,
         "Saturn": ephem.Saturn}
# PyEphem's spelling where it differs from the Nautical Almanac's.
STAR_NAMES = {"Al Na'ir": "Alnair"}

for line in sys.stdin:
    fields = line.split()
    if len(fields) != 4:
        continue
    observer = ephem.Observer()
    observer.lat = fields[0]
    observer.lon = fields[1]
    observer.elevation = 0
    observer.pressure = 0
    observer.date = ephem.Date(fields[2].replace("T", " ").replace("-", "/"))
    name = fields[3].replace("_", " ")
    body = SOLAR[name]() if name in SOLAR else ephem.star(STAR_NAMES.get(name, name))
    body.compute(observer)
    print(f"{math.degrees(body.alt):.6f} {math.degrees(body.az):.6f}")
