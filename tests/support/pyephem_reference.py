"""What the PyEphem scripts of the tests share (PyEphem is Debian's
python3-ephem, the independent reference): the bodies by the Nautical
Almanac's names, an observer on the sea with no refraction, and times written
as "2026-12-30T22:05:00" (UT).

A script beside the tests imports it with
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
"""
import ephem

SOLAR = [("Sun", ephem.Sun), ("Moon", ephem.Moon), ("Venus", ephem.Venus),
         ("Mars", ephem.Mars), ("Jupiter", ephem.Jupiter), ("Saturn", ephem.Saturn)]
# PyEphem's spelling where it differs from the Nautical Almanac's.
STAR_NAMES = {"Al Na'ir": "Alnair"}


def body(name):
    """A new PyEphem body for the Sun, the Moon, a planet or a star."""
    for solar, make in SOLAR:
        if solar == name:
            return make()
    return ephem.star(STAR_NAMES.get(name, name))


def date(text):
    """An ephem.Date from "2026-12-30T22:05:00" or "2026-12-30 22:05:00"."""
    return ephem.Date(text.strip().replace("T", " ").replace("-", "/"))


def observer(lat="0", lon="0"):
    """At sea level, with no refraction model (pressure 0)."""
    place = ephem.Observer()
    place.lat = str(lat)
    place.lon = str(lon)
    place.elevation = 0
    place.pressure = 0
    return place
