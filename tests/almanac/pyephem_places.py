#!/usr/bin/python3
"""Apparent geocentric places from PyEphem (Debian's python3-ephem), the
independent reference the almanac's tests compare with.

Reads instants of UT, one a line ("2002-05-10T00:00:00"), and prints for
each instant and body one line:
    instant-index body tt-minus-ut-seconds gha-deg dec-deg sd-arcmin distance-au magnitude
GHA is PyEphem's apparent sidereal time at Greenwich less the apparent right
ascension of date; SD is 0 for the stars, the distance 0 too. Venus and Mars
are moved to the centre of their light as the Nautical Almanac tabulates
them, from PyEphem's own radius and phase: 4/(3 pi) SD (1 - cos i) toward
the Sun, with 1 - cos i = 2 (1 - illuminated fraction)."""
import math
import os
import sys

import ephem

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from pyephem_reference import SOLAR, body, date, observer  # noqa: E402


def centre_of_light(body, sun):
    """RA and Dec of the centroid of a uniformly lit crescent or gibbous disk."""
    shift = 4 / (3 * math.pi) * body.radius * 2 * (1 - body.phase / 100)
    dra = sun.g_ra - body.g_ra
    angle = math.atan2(math.sin(dra), math.cos(body.g_dec) * math.tan(sun.g_dec)
                       - math.sin(body.g_dec) * math.cos(dra))
    return (body.g_ra + shift * math.sin(angle) / math.cos(body.g_dec),
            body.g_dec + shift * math.cos(angle))


def main():
    stars = [line.strip() for line in open(sys.argv[1])] if len(sys.argv) > 1 else []
    greenwich = observer()
    out = []
    for index, line in enumerate(sys.stdin):
        if not line.strip():
            continue
        when = date(line)
        greenwich.date = when
        gast = math.degrees(greenwich.sidereal_time())
        dt = ephem.delta_t(when)
        bodies = [(name, body(name)) for name, _ in SOLAR] + [(name, body(name)) for name in stars]
        for name, b in bodies:
            b.compute(when)
            ra, dec = b.g_ra, b.g_dec
            if name in ("Venus", "Mars"):
                ra, dec = centre_of_light(b, bodies[0][1])
            gha = (gast - math.degrees(ra)) % 360
            dec = math.degrees(dec)
            sd = math.degrees(b.radius) * 60
            distance = getattr(b, "earth_distance", 0.0)
            out.append(f"{index} {name.replace(' ', '_')} {dt:.4f} {gha:.8f} {dec:.8f} "
                       f"{sd:.5f} {distance:.10f} {b.mag:.2f}")
    print("\n".join(out))


main()
