#!/usr/bin/python3
"""Sight logs made from a known track with PyEphem (Debian's python3-ephem),
the independent reference of the fix's accuracy tests.

    make_sight_log.py SCENARIO [--horizon KIND] [--sight-dr] [--no-legs]
    make_sight_log.py random SEED
    make_sight_log.py runs SEED [--horizon KIND]

prints a TOML sight log whose sextant altitudes are PyEphem's topocentric
apparent altitudes (its own refraction for the log's air) of the observed limb,
with the index error and dip put back in. The ship's true position at the
fix's time (the last sight) is a comment line "# truth LAT LON" (degrees,
north and east positive).

"random SEED" makes a log of the hard cases at random (the DR near a pole,
repeated shots of one body, running fixes above 74 deg, any body and time),
some sights read a few minutes wrong, and sometimes a line "# at TIME" for
a fix time of its own.

"runs SEED" makes runs of five shots of three stars from a moving ship, each
shot with a noise of 0.3' (normal, from the seed) and one shot of each run a
blunder of 5'; a line "# blunders N N N" names them (sight numbers).

--horizon artificial | bubble | dip_short:NM writes the same sights as read
against that horizon instead of the sea's; --sight-dr writes each sight's DR
(the ship's true position less the DR's error at the start) beside it, and
--no-legs leaves a scenario's course changes out of the log (the track still
makes them)."""
import random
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


def dip_of(horizon):
    """The dip the reading holds, arc-minutes (positive: the reading is higher)."""
    if horizon in ("artificial", "bubble"):
        return 0.0
    if horizon.startswith("dip_short:"):
        # Bowditch Table 22, h in feet, d in nautical miles.
        d = float(horizon.split(":")[1])
        h = HEIGHT_OF_EYE_M / 0.3048
        return 60 * math.degrees(math.atan(h / (6076.1 * d) + d / 8268))
    return 1.76 * math.sqrt(HEIGHT_OF_EYE_M)


def hs_of(name, limb, when, lat, lon, horizon="sea"):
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
    if horizon == "artificial":
        return 2 * ha + INDEX_ERROR / 60, math.degrees(b.az)
    return ha + (INDEX_ERROR + dip_of(horizon)) / 60, math.degrees(b.az)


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
    # Five stars round the horizon, every one read 3' high (and a little noise).
    "bias-five": ((41.0833, -70.3333), 0.0, 0.0, (5.0, 4.0), "2026-12-30 22:40:00", [
        ("2026-12-30 22:40:00", "Kochab", None, 3.2),
        ("2026-12-30 22:40:00", "Aldebaran", None, 2.9),
        ("2026-12-30 22:40:00", "Diphda", None, 3.1),
        ("2026-12-30 22:40:00", "Enif", None, 2.8),
        ("2026-12-30 22:40:00", "Capella", None, 3.0)]),
    # Four stars on the northern and eastern half of the sky only.
    "half-sky": ((41.0833, -70.3333), 0.0, 0.0, (5.0, 4.0), "2026-12-30 22:40:00", [
        ("2026-12-30 22:40:00", "Kochab", None),
        ("2026-12-30 22:40:00", "Dubhe", None),
        ("2026-12-30 22:40:00", "Capella", None),
        ("2026-12-30 22:40:00", "Aldebaran", None)]),
    # Two stars whose lines cross well.
    "two-stars": ((41.0833, -70.3333), 0.0, 0.0, (5.0, 4.0), "2026-12-30 22:40:00", [
        ("2026-12-30 22:40:00", "Kochab", None),
        ("2026-12-30 22:40:00", "Aldebaran", None)]),
    # The noon Sun read at its greatest altitude from a ship running south
    # at 20 kn toward it: the greatest comes minutes after the passage.
    "noon-20kn": ((41.0833, -70.3333), 180.0, 20.0, (4.0, 0.0), "2026-12-30 16:00:00", [
        ("greatest 2026-12-30 16:47:00", "Sun", "lower")]),
    # Three good stars read a degree or so wrong: lines that disagree.
    "disagree": ((41.0833, -70.3333), 0.0, 0.0, (5.0, 4.0), "2026-12-30 22:40:00", [
        ("2026-12-30 22:40:00", "Kochab", None, 66.0),
        ("2026-12-30 22:40:00", "Hamal", None, 73.0),
        ("2026-12-30 22:40:00", "Enif", None, 23.0)]),
}


# Changes of course and speed along a scenario's true track: (from UT,
# course, speed).
LEGS = {
    "legs": [("2026-12-30 15:00:00", 160.0, 9.0), ("2026-12-30 18:00:00", 270.0, 7.0)],
}
# Five shots of the Sun across its meridian passage (about 16:47), two
# minutes apart, where its altitude bends over.
SCENARIOS["noon-run"] = ((41.0833, -70.3333), 0.0, 0.0, (0.0, 0.0), "2026-12-30 16:43:00", [
    ("2026-12-30 16:43:00", "Sun", "lower"),
    ("2026-12-30 16:45:00", "Sun", "lower"),
    ("2026-12-30 16:47:00", "Sun", "lower"),
    ("2026-12-30 16:49:00", "Sun", "lower"),
    ("2026-12-30 16:51:00", "Sun", "lower")])
SCENARIOS["legs"] = ((41.0833, -70.3333), 235.0, 6.5, (-4.0, 6.0), "2026-12-30 13:30:00", [
    ("2026-12-30 13:30:00", "Sun", "lower"),
    ("2026-12-30 16:47:00", "Sun", "lower"),
    ("2026-12-30 19:45:00", "Sun", "upper")])


def track_at(lat0, lon0, course, speed, start, legs, when):
    """The true position at `when`, along the course changes after `start`."""
    lat, lon, t = lat0, lon0, start
    for leg_time, leg_course, leg_speed in legs:
        leg_start = ephem.Date(leg_time)
        if leg_start >= when:
            break
        lat, lon = along(lat, lon, course, speed * (leg_start - t) * 24)
        t, course, speed = leg_start, leg_course, leg_speed
    return along(lat, lon, course, speed * (when - t) * 24)


def runs_scenario(seed):
    """Runs of five shots of three stars, 0.3' of noise, one 5' blunder in each."""
    rng = random.Random(seed)
    sights, blunders = [], []
    start = ephem.Date("2026-12-30 22:30:00")
    for run, name in enumerate(["Kochab", "Hamal", "Enif"]):
        bad = rng.randrange(5)
        for shot in range(5):
            when = ephem.Date(start + (run * 6 + shot + rng.uniform(-0.2, 0.2)) / 1440)
            error = rng.gauss(0, 0.3) + (rng.choice([-5.0, 5.0]) if shot == bad else 0.0)
            sights.append((text_of(when), name, None, error))
            if shot == bad:
                blunders.append(len(sights))
    return ((41.0833, -70.3333), 235.0, 6.5, (5.0, 4.0), "2026-12-30 22:30:00", sights), blunders


RANDOM_BODIES = ["Sun", "Moon", "Venus", "Jupiter", "Polaris", "Kochab", "Deneb", "Vega",
                 "Capella", "Sirius", "Canopus", "Rigil Kentaurus", "Peacock", "Al Na'ir",
                 "Achernar", "Acrux", "Dubhe", "Arcturus"]


def random_scenario(seed):
    """A scenario as in SCENARIOS, drawn at random, and a fix time or None."""
    rng = random.Random(seed)
    kind = rng.choice(["pole", "repeat", "running74", "any"])
    if kind == "pole":
        lat = rng.choice([1, -1]) * rng.uniform(80, 90)
    elif kind == "running74":
        lat = rng.choice([1, -1]) * rng.uniform(74, 89)
    else:
        lat = rng.uniform(-85, 85)
    if rng.random() < 0.05:
        lat = rng.choice([90.0, -90.0])
    lon = rng.uniform(-180, 180)
    course = rng.choice([0.0, 180.0, rng.uniform(0, 360)])
    speed = rng.uniform(0, 25) if kind != "any" or rng.random() < 0.7 else 0.0
    start = ephem.Date("%d/%d/%d %d:%d:00" % (rng.choice([2026, rng.randint(1901, 2099)]),
                                              rng.randint(1, 12), rng.randint(1, 28),
                                              rng.randint(0, 23), rng.randint(0, 59)))
    one = rng.choice(RANDOM_BODIES)
    span = rng.choice([0.1, 2, 12, 23])
    sights = []
    for _ in range(rng.randint(1, 20)):
        name = one if kind == "repeat" else rng.choice(RANDOM_BODIES)
        limb = rng.choice(["lower", "upper"]) if name in ("Sun", "Moon") else None
        error = rng.uniform(-3, 3) if rng.random() < 0.1 else 0.0
        when = ephem.Date(start + rng.uniform(0, span) / 24)
        sights.append((text_of(when), name, limb, error))
    at = None
    if rng.random() < 0.2:
        at = text_of(ephem.Date(start + rng.uniform(-30, 30) / 24))
    dr_error = (rng.uniform(-10, 10), rng.uniform(-10, 10))
    return ((lat, lon), course, speed, dr_error, text_of(start), sights), at


def greatest(name, limb, near, start, track):
    """The time of the body's greatest altitude within half an hour of
    `near` from the ship on `track` (from `start`): the vertex of a parabola
    fitted to the altitudes of every 10 s about the highest minute."""
    def alt(t):
        lat, lon = along(*track[0], track[1], track[2] * (t - start) * 24)
        return hs_of(name, limb, ephem.Date(t), lat, lon)[0]
    minute = ephem.minute
    top = max((near + k * minute for k in range(-30, 31)), key=alt)
    ts = [top + k * 10 * ephem.second for k in range(-18, 19)]
    xs = [(t - top) / ephem.second for t in ts]
    ys = [(alt(t) - alt(top)) * 3600 for t in ts]
    # Least squares of y = a + b x + c x^2 by the normal equations.
    sx = [sum(x ** p for x in xs) for p in range(5)]
    sy = [sum(y * x ** p for x, y in zip(xs, ys)) for p in range(3)]
    m = [[sx[i + j] for j in range(3)] for i in range(3)]
    sol = solve3(m, sy)
    return ephem.Date(top + (-sol[1] / (2 * sol[2])) * ephem.second)


def solve3(m, v):
    """m x = v for a 3 x 3 m, by Cramer's rule."""
    def det(a):
        return (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1])
                - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
                + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]))
    d = det(m)
    out = []
    for c in range(3):
        a = [row[:] for row in m]
        for r in range(3):
            a[r][c] = v[r]
        out.append(det(a) / d)
    return out


def text_of(when):
    return ephem.Date(when).datetime().strftime("%Y-%m-%d %H:%M:%S")


def main():
    at = None
    blunders = None
    args = sys.argv[1:]
    horizon = args[args.index("--horizon") + 1] if "--horizon" in args else "sea"
    sight_dr = "--sight-dr" in args
    legs = LEGS.get(args[0], [])
    if args[0] == "random":
        scenario, at = random_scenario(int(args[1]))
    elif args[0] == "runs":
        scenario, blunders = runs_scenario(int(args[1]))
    else:
        scenario = SCENARIOS[args[0]]
    (lat0, lon0), course, speed, (dn, de), t0, sights = scenario
    start = ephem.Date(t0)
    drlat = max(-90.0, min(90.0, lat0 + dn / NM_PER_DEG))
    drlon = lon0 + de / NM_PER_DEG / max(0.01, math.cos(math.radians(lat0)))
    drlon = (drlon + 180) % 360 - 180
    print("# made by make_sight_log.py %s" % sys.argv[1])
    print("[observer]\nheight_of_eye_m = %.1f\nindex_error_arcmin = %.1f" %
          (HEIGHT_OF_EYE_M, INDEX_ERROR))
    print("temperature_c = %.1f\npressure_hpa = %.1f" % (TEMPERATURE_C, PRESSURE_HPA))
    if horizon != "sea":
        print('horizon = "%s"' % horizon.split(":")[0])
    if horizon.startswith("dip_short:"):
        print("horizon_distance_nm = %s" % horizon.split(":")[1])
    print()
    print('[dr]\ntime = "%sZ"' % t0.replace(" ", "T"))
    print('lat = "%s"\nlon = "%s"' % (dm(drlat, "NS"), dm(drlon, "EW")))
    print("course_deg = %.1f\nspeed_kn = %.1f" % (course, speed))
    if "--no-legs" not in args:
        for leg_time, leg_course, leg_speed in legs:
            print('\n[[leg]]\ntime = "%sZ"\ncourse_deg = %.1f\nspeed_kn = %.1f' %
                  (leg_time.replace(" ", "T"), leg_course, leg_speed))
    last = None
    for when, name, limb, *error in sights:
        if when.startswith("greatest "):
            when = text_of(greatest(name, limb, ephem.Date(when.split(" ", 1)[1]), start,
                                    ((lat0, lon0), course, speed)))
            print("# greatest %sZ" % when.replace(" ", "T"))
        try:
            lat, lon = track_at(lat0, lon0, course, speed, start, legs, ephem.Date(when))
        except (ValueError, ZeroDivisionError):
            continue  # a random track into a pole
        hs, az = hs_of(name, limb, when, lat, lon, horizon)
        hs += sum(error) / 60
        altitude = hs / 2 if horizon == "artificial" else hs
        if abs(lat) > 90 or not 0.5 < altitude < 89.5:
            continue  # below the horizon, or a random track past a pole
        print('\n[[sight]]\ntime = "%sZ"\nbody = "%s"\nhs = "%s"' %
              (when.replace(" ", "T"), name, dm(hs)))
        if limb:
            print('limb = "%s"' % limb)
        if sight_dr:
            dlat = lat + dn / NM_PER_DEG
            dlon = lon + de / NM_PER_DEG / math.cos(math.radians(lat))
            print('lat = "%s"\nlon = "%s"' % (dm(dlat, "NS"), dm(dlon, "EW")))
        print('note = "true azimuth %.1f"' % az)
        last = (lat, lon)
    if last:
        print("\n# truth %.7f %.7f" % last)
    if at:
        print("# at %sZ" % at.replace(" ", "T"))
    if blunders:
        print("# blunders " + " ".join(str(b) for b in blunders))


main()
