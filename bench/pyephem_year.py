#!/usr/bin/python3
"""PyEphem's CPU time for the places of a year of daily pages: every hour of
2026 the Sun, Moon, Venus, Mars, Jupiter and Saturn and GHA Aries, the 58
stars once a day. Run by hand beside sextaro_bench's YearOfDailyPages:
    /usr/bin/python3 bench/pyephem_year.py"""
import math
import time

import ephem

STARS = ["Alpheratz", "Ankaa", "Schedar", "Diphda", "Achernar", "Hamal", "Acamar", "Menkar",
         "Mirfak", "Aldebaran", "Rigel", "Capella", "Bellatrix", "Elnath", "Alnilam",
         "Betelgeuse", "Canopus", "Sirius", "Adhara", "Procyon", "Pollux", "Avior", "Suhail",
         "Miaplacidus", "Alphard", "Regulus", "Dubhe", "Denebola", "Gienah", "Acrux", "Gacrux",
         "Alioth", "Spica", "Alkaid", "Hadar", "Menkent", "Arcturus", "Rigil Kentaurus",
         "Zubenelgenubi", "Kochab", "Alphecca", "Antares", "Atria", "Sabik", "Shaula",
         "Rasalhague", "Eltanin", "Kaus Australis", "Vega", "Nunki", "Altair", "Peacock",
         "Deneb", "Enif", "Alnair", "Fomalhaut", "Markab", "Polaris"]


def year_of_places():
    observer = ephem.Observer()
    observer.lon = "0"
    observer.lat = "0"
    bodies = [ephem.Sun(), ephem.Moon(), ephem.Venus(), ephem.Mars(), ephem.Jupiter(),
              ephem.Saturn()]
    stars = [ephem.star(name) for name in STARS]
    start = ephem.Date("2026/1/1")
    total = 0.0
    for hour in range(365 * 24):
        date = ephem.Date(start + hour / 24.0)
        observer.date = date
        gast = observer.sidereal_time()
        for body in bodies:
            body.compute(date)
            total += (gast - body.g_ra) % (2 * math.pi) + body.g_dec
        if hour % 24 == 0:
            for star in stars:
                star.compute(date)
                total += star.g_ra + star.g_dec
    return total


def main():
    start = time.process_time()
    year_of_places()
    print(f"PyEphem, a year of hourly places: {time.process_time() - start:.3f} s of CPU")


main()
