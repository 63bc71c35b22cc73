#!/usr/bin/python3
"""Lunar distances as a sextant reads them, made with PyEphem (Debian's
python3-ephem), the independent reference of the lunar's tests.

    make_lunar.py BODY UT LAT LON

prints one line, in decimal degrees:
    distance moon_hs body_hs geocentric_distance delta_t
the sextant's readings of the distance from the Moon's near limb (the far
limb with BODY written "far:NAME") to the body (the Sun's near limb, a
star's or planet's centre), of the Moon's lower limb and of the body's
altitude (the Sun's lower limb), with the index error and the dip put back
in; PyEphem's own geocentric distance of the centres, and the TT - UT (s)
its sky is computed with.

The places are PyEphem's topocentric ones without air; each limb point is
then lifted by the air with Saemundsson's refraction (Sky and Telescope 72,
1986), which is not the formula the program clears with, so that the
readings are those of a real disc squeezed by refraction."""
import math
import os
import sys

import ephem

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from pyephem_reference import body, date, observer  # noqa: E402

HEIGHT_OF_EYE_M = 3.0
INDEX_ERROR = 1.2  # arc-minutes, on the arc
TEMPERATURE_C = 18.0
PRESSURE_HPA = 1022.0


def refraction_deg(true_alt):
    """Saemundsson: R = 1.02' / tan(h + 10.3 / (h + 5.11)), h the true altitude."""
    r = 1.02 / math.tan(math.radians(true_alt + 10.3 / (true_alt + 5.11)))
    return r * PRESSURE_HPA / 1010 * 283 / (273 + TEMPERATURE_C) / 60


def vector(alt, az):
    a, z = math.radians(alt), math.radians(az)
    return (math.sin(z) * math.cos(a), math.cos(z) * math.cos(a), math.sin(a))


def alt_az(v):
    return (math.degrees(math.atan2(v[2], math.hypot(v[0], v[1]))),
            math.degrees(math.atan2(v[0], v[1])))


def angle(u, v):
    cross = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    dot = sum(a * b for a, b in zip(u, v))
    return math.degrees(math.atan2(math.sqrt(sum(c * c for c in cross)), dot))


def toward(u, v, deg):
    """The point `deg` from u on the great circle toward v."""
    dot = sum(a * b for a, b in zip(u, v))
    w = [b - dot * a for a, b in zip(u, v)]
    n = math.sqrt(sum(c * c for c in w))
    w = [c / n for c in w]
    r = math.radians(deg)
    return tuple(math.cos(r) * a + math.sin(r) * b for a, b in zip(u, w))


def refracted(v):
    alt, az = alt_az(v)
    return vector(alt + refraction_deg(alt), az)


EARTH_RADIUS_AU = 6378.14 / 149597870.7
# The Moon's radius in the Earth's equatorial radii, the Nautical Almanac's
# (PyEphem's own is some 2 km larger).
MOON_RADIUS = 0.2725


def seen_sd_deg(geocentric, topo_alt):
    """The semi-diameter from the ship: the geocentric one (for a body
    computed for no observer) scaled by the nearer distance, less by about
    the Earth's radius times sin h."""
    d = geocentric.earth_distance
    sd = (math.asin(MOON_RADIUS * EARTH_RADIUS_AU / d) if geocentric.name == "Moon"
          else geocentric.radius)
    return math.degrees(sd) * d / (d - EARTH_RADIUS_AU * math.sin(math.radians(topo_alt)))


def main():
    name, when, lat, lon = sys.argv[1:5]
    limb = 1
    if name.startswith("far:"):
        name, limb = name[4:], -1
    place = observer(lat, lon)
    place.date = date(when)
    moon, other = ephem.Moon(), body(name)
    moon.compute(place)
    other.compute(place)
    g_moon, g_other = ephem.Moon(), body(name)
    g_moon.compute(place.date)
    g_other.compute(place.date)
    m = vector(math.degrees(moon.alt), math.degrees(moon.az))
    o = vector(math.degrees(other.alt), math.degrees(other.az))
    moon_sd = seen_sd_deg(g_moon, math.degrees(moon.alt))
    is_sun = name == "Sun"
    other_sd = seen_sd_deg(g_other, math.degrees(other.alt)) if is_sun else 0.0
    moon_limb = toward(m, o, limb * moon_sd)
    other_limb = toward(o, m, other_sd) if is_sun else o
    distance = angle(refracted(moon_limb), refracted(other_limb))
    sextant = (INDEX_ERROR + 1.76 * math.sqrt(HEIGHT_OF_EYE_M)) / 60

    def lower_limb(b, sd):
        alt = math.degrees(b.alt) - sd
        return alt + refraction_deg(alt) + sextant

    moon_hs = lower_limb(moon, moon_sd)
    other_hs = lower_limb(other, other_sd)
    geocentric = math.degrees(ephem.separation((g_moon.g_ra, g_moon.g_dec),
                                               (g_other.g_ra, g_other.g_dec)))
    print("%.8f %.8f %.8f %.8f %.4f" % (distance + INDEX_ERROR / 60, moon_hs, other_hs, geocentric,
                                      ephem.delta_t(place.date)))


main()
