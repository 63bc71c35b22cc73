#!/usr/bin/python3
"""The day's events from PyEphem (Debian's python3-ephem), the independent
reference of the planning tests, on the Nautical Almanac's conventions: no
refraction model (pressure 0), the Sun's centre at -50' for sunrise and
sunset, at -6 and -12 degrees for civil and nautical twilight; the Moon's
upper limb at -34' as seen from the Earth's surface (PyEphem's topocentric
place, so its parallax is included).

Reads one case a line: "lat-deg lon-deg start-ut" (start as
"2021-01-02T05:00:00"), and prints for each the first event of each kind in
the 24 hours from start, or "-" when there is none:
    sunrise sunset civil_dawn civil_dusk nautical_dawn nautical_dusk moonrise moonset noon
as seconds from the start, or "?" where PyEphem's search did not end within
half a second (it can circle for ever on a Moon that barely sets at high
latitude)."""
import os
import signal
import sys

import ephem

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from pyephem_reference import date, observer  # noqa: E402


def give_up(*_):
    raise TimeoutError


signal.signal(signal.SIGALRM, give_up)


def seconds_after(start, event):
    return (float(event) - float(start)) * 86400.0


def first(place, body, start, rising, horizon, use_center):
    place.horizon = horizon
    place.date = start
    signal.setitimer(signal.ITIMER_REAL, 0.5)
    try:
        event = (place.next_rising if rising else place.next_setting)(
            body, start=start, use_center=use_center)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return "-"
    except TimeoutError:
        return "?"
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
    t = seconds_after(start, event)
    return f"{t:.1f}" if t < 86400 else "-"


def main():
    for line in sys.stdin:
        fields = line.split()
        if len(fields) != 3:
            continue
        place = observer(fields[0], fields[1])
        start = date(fields[2])
        sun = ephem.Sun()
        moon = ephem.Moon()
        out = []
        for horizon in ("-0:50", "-6", "-12"):
            out.append(first(place, sun, start, True, horizon, True))
            out.append(first(place, sun, start, False, horizon, True))
        out.append(first(place, moon, start, True, "-0:34", False))
        out.append(first(place, moon, start, False, "-0:34", False))
        place.horizon = "0"
        place.date = start
        noon = seconds_after(start, place.next_transit(sun, start=start))
        out.append(f"{noon:.1f}" if noon < 86400 else "-")
        print(" ".join(out))


main()
