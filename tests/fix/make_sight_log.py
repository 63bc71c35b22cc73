#!/usr/bin/python3
"""Sight logs made from a known track with PyEphem (Debian's python3-ephem),
the independent reference of the fix's accuracy tests.

    make_sight_log.py SCENARIO

prints a TOML sight log whose sextant altitudes are PyEphem's topocentric
apparent altitudes (its own refraction for the log's air) of the observed limb,
with the index error and dip put back in. The ship's true position at the
fix's time (the last sight) is a comment line "# truth LAT LON" (degrees,
north and east positive)."""
import math
import os
import sys

import ephem

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from pyephem_reference import body, observer  # noqa: E402

NM_PER_DEG = 60.0
HEIGHT_OF_EYE_M = 3.0
INDEX_ERROR = 1.2  # arc-minutes, on the arc
TEMPERATURE_C = 18.0
PRESSURE_HPA = 1022.0


def along(lat, lon, course, dist):
    """Rhumb line, as the log's DR is run."""
    c = math.radians(course)
    dlat = dist * math.cos(c) / NM_PER_DEG
    lat2 = lat + dlat
    dphi = math.radians(dlat)
    dpsi = (math.log(math.tan(math.pi / 4 + math.radians(lat2) / 2))
            - math.log(math.tan(math.pi / 4 + math.radians(lat) / 2)))
    q = dphi / dpsi if abs(dphi) > 1e-12 else math.cos(math.radians(lat))
    return lat2, lon + dist * math.sin(c) / NM_PER_DEG / q


def dm(deg, hemis=None):
    s = "-" if deg < 0 and not hemis else ""
    a = abs(deg)
    d = int(a)
    m = (a - d) * 60
    text = "%s%d %.4f" % (s, d, m)
    if hemis:
        text += " " + (hemis[0] if deg >= 0 else hemis[1])
    return text


def hs_of(name, limb, when, lat, lon):
    obs = observer(lat, lon)
    obs.temp = TEMPERATURE_C
    obs.pressure = PRESSURE_HPA
    obs.date = when
    obs.epoch = when
    b = body(name)
    b.compute(obs)
    ha = math.degrees(b.alt)
    if limb == "lower":
        ha -= math.degrees(b.radius)
    elif limb == "upper":
        ha += math.degrees(b.radius)
    dip = 1.76 * math.sqrt(HEIGHT_OF_EYE_M)
    return ha + (INDEX_ERROR + dip) / 60, math.degrees(b.az)


# Each: the true track (position at t0, course, speed), the DR's error at t0,
# and the sights (UT, body, limb, and optionally an error of the sextant
# reading in arc-minutes).
SCENARIOS = {
    "three-stars": ((41.0833, -70.3333), 0.0, 0.0, (5.0, 4.0), "2026-12-30 22:40:00", [
        ("2026-12-30 22:40:00", "Kochab", None),
        ("2026-12-30 22:40:00", "Hamal", None),
        ("2026-12-30 22:40:00", "Enif", None)]),
    "running": ((41.0833, -70.3333), 235.0, 6.5, (-4.0, 6.0), "2026-12-30 13:30:00", [
        ("2026-12-30 13:30:00", "Sun", "lower"),
        ("2026-12-30 16:47:00", "Sun", "lower"),
        ("2026-12-30 19:45:00", "Sun", "upper")]),
    "polaris": ((36.5, -20.25), 90.0, 5.0, (3.0, -3.0), "2026-03-20 20:10:00", [
        ("2026-03-20 20:10:00", "Polaris", None),
        ("2026-03-20 20:14:00", "Sirius", None),
        ("2026-03-20 20:18:00", "Regulus", None)]),
    "one-sight": ((41.0833, -70.3333), 0.0, 0.0, (5.0, 4.0), "2026-12-30 22:40:00", [
        ("2026-12-30 22:40:00", "Capella", None)]),
    "weak": ((41.0833, -70.3333), 0.0, 0.0, (5.0, 4.0), "2026-12-30 22:40:00", [
        ("2026-12-30 22:40:00", "Hamal", None),
        ("2026-12-30 22:40:00", "Rigel", None)]),
    # Two stars far south on a run, an hour and a half apart, their lines
    # all but parallel.
    "peacock-72s": ((-72.0, 60.0), 229.6, 8.4, (-2.5, 1.7), "2026-06-15 22:31:14", [
        ("2026-06-15 22:31:14", "Peacock", None, 0.95),
        ("2026-06-16 00:09:54", "Al Na'ir", None, 0.88)]),
    # One star twice, a minute apart: the lines all but coincide.
    "deneb-minute": ((41.0833, -70.3333), 0.0, 0.0, (5.0, 4.0), "2026-12-30 22:40:00", [
        ("2026-12-30 22:40:00", "Deneb", None),
        ("2026-12-30 22:41:00", "Deneb", None, 0.5)]),
    # Capella rising opposite the setting Sun: lines crossing at a fine angle.
    "capella-low-sun": ((41.0833, -70.3333), 0.0, 0.0, (5.0, 4.0), "2026-12-30 20:50:00", [
        ("2026-12-30 20:50:00", "Sun", "lower"),
        ("2026-12-30 20:52:00", "Capella", None, 3.0)]),
    # Three good stars read a degree or so wrong: lines that disagree.
    "disagree": ((41.0833, -70.3333), 0.0, 0.0, (5.0, 4.0), "2026-12-30 22:40:00", [
        ("2026-12-30 22:40:00", "Kochab", None, 66.0),
        ("2026-12-30 22:40:00", "Hamal", None, 73.0),
        ("2026-12-30 22:40:00", "Enif", None, 23.0)]),
}


def main():
    (lat0, lon0), course, speed, (dn, de), t0, sights = SCENARIOS[sys.argv[1]]
    start = ephem.Date(t0)
    drlat = lat0 + dn / NM_PER_DEG
    drlon = lon0 + de / NM_PER_DEG / math.cos(math.radians(lat0))
    print("# made by make_sight_log.py %s" % sys.argv[1])
    print("[observer]\nheight_of_eye_m = %.1f\nindex_error_arcmin = %.1f" %
          (HEIGHT_OF_EYE_M, INDEX_ERROR))
    print("temperature_c = %.1f\npressure_hpa = %.1f\n" % (TEMPERATURE_C, PRESSURE_HPA))
    print('[dr]\ntime = "%sZ"' % t0.replace(" ", "T"))
    print('lat = "%s"\nlon = "%s"' % (dm(drlat, "NS"), dm(drlon, "EW")))
    print("course_deg = %.1f\nspeed_kn = %.1f" % (course, speed))
    last = None
    for when, name, limb, *error in sights:
        hours = (ephem.Date(when) - start) * 24
        lat, lon = along(lat0, lon0, course, speed * hours)
        hs, az = hs_of(name, limb, when, lat, lon)
        hs += sum(error) / 60
        print('\n[[sight]]\ntime = "%sZ"\nbody = "%s"\nhs = "%s"' %
              (when.replace(" ", "T"), name, dm(hs)))
        if limb:
            print('limb = "%s"' % limb)
        print('note = "true azimuth %.1f"' % az)
        last = (lat, lon)
    print("\n# truth %.7f %.7f" % last)


main()
