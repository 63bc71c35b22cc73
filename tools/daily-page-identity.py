#!/usr/bin/python3
"""How many of the published Nautical Almanac values the daily pages print
digit for digit.

Reads the shared reference (tests/reference/published.json): section A's rows
typed from printed Nautical Almanacs (not the USNO service's computed ones,
not the rows marked "doubt") and section D, the 2021 January 1-3 page's
twilight table and its Sun and Moon box. Runs `sextaro-cli almanac --day DATE
--format json` for each day named and rounds each value as the page prints it
(angles to 0.1', times to the minute). A star's GHA at an hour is the page's
GHA Aries plus the star's SHA, both as printed.

Usage: tools/daily-page-identity.py SEXTARO-CLI [PUBLISHED.JSON] [-v]
  -v lists every value that differs, with how far the unrounded value lies
     from the rounding boundary.
"""
import collections
import datetime
import json
import math
import subprocess
import sys

args = [a for a in sys.argv[1:] if a != '-v']
verbose = '-v' in sys.argv
cli = args[0]
reference = json.load(open(args[1] if len(args) > 1 else 'tests/reference/published.json'))

pages = {}


def page(date):
    if date not in pages:
        out = subprocess.run([cli, 'almanac', '--day', date, '--format', 'json'],
                             capture_output=True, text=True, check=True).stdout
        pages[date] = json.loads(out)[0]
    return pages[date]


def tenths(arcmin):
    return math.floor(arcmin * 10 + 0.5) / 10


def printed_arcmin(deg):
    """The angle in minutes as the page prints it: whole degrees, minutes to 0.1'."""
    a = abs(deg) % 360 if deg >= 0 else abs(deg)
    d = int(a)
    m = tenths((a - d) * 60)
    return d * 60 + m, (a * 60)


same = collections.Counter()
total = collections.Counter()
misses = []


def check(group, got, want, where, unrounded=None):
    total[group] += 1
    if got == want or (isinstance(got, float) and abs(got - want) < 1e-9):
        same[group] += 1
        return
    margin = None
    if unrounded is not None:
        margin = abs((unrounded * 10) % 1 - 0.5) / 10
    misses.append((group, where, got, want, margin))


def printed_rows():
    for row in reference['A']:
        pub = row.get('publication', '')
        if 'Nautical Almanac' in pub and 'USNO' not in pub and 'doubt' not in row:
            yield row


for row in printed_rows():
    body, ut = row['body'], row['ut']
    group = ('daily page ' if 'daily page' in row['publication'] else 'sights ') + \
        row['publication'].split(',')[0].split('(')[0].strip()[-4:]
    if '/' in ut:  # a star's page value: the page's middle day
        date = (datetime.date.fromisoformat(ut[:10]) + datetime.timedelta(days=1)).isoformat()
        star = next(s for s in page(date)['stars'] if s['body'] == body)
        got, raw = printed_arcmin(star['sha_deg'])
        check(group, got, row['sha_deg'] * 60 + row['sha_min'], (body, ut, 'SHA'), raw)
        got, raw = printed_arcmin(star['dec_deg'])
        check(group, got, row['dec_deg'] * 60 + row['dec_min'], (body, ut, 'Dec'), raw)
        continue
    day = page(ut[:10])
    hour = day['hours'][int(ut[11:13])]
    if body == 'Aries':
        values = {'gha_deg': hour['gha_aries_deg']}
    elif body in hour:
        values = dict(hour[body])
        if body in ('Sun', 'Moon'):
            values['sd_arcmin'] = day[body]['sd_arcmin']
    else:  # a star's GHA at the hour
        star = next(s for s in day['stars'] if s['body'] == body)
        aries, _ = printed_arcmin(hour['gha_aries_deg'])
        sha, _ = printed_arcmin(star['sha_deg'])
        check(group, round((aries + sha) % 21600, 1), round(row['gha_deg_decimal'] * 600) / 10,
              (body, ut, 'GHA'))
        got, raw = printed_arcmin(star['dec_deg'])
        check(group, got, row['dec_deg'] * 60 + row['dec_min'], (body, ut, 'Dec'), raw)
        continue
    kind = group + (' Sun GHA' if body == 'Sun' else '')
    if 'gha_deg' in row:
        got, raw = printed_arcmin(values['gha_deg'])
        check(kind, got, row['gha_deg'] * 60 + row['gha_min'], (body, ut, 'GHA'), raw)
    if 'dec_deg' in row:
        south = values['dec_deg'] < 0
        got, raw = printed_arcmin(values['dec_deg'])
        want = row['dec_deg'] * 60 + row['dec_min']
        if south != (row.get('dec_ns') == 'S') and want != 0:
            got = -got
        check(group, got, want, (body, ut, 'Dec'), raw)
    for key, name in (('v', 'v_arcmin'), ('d_as_transcribed', 'd_arcmin'), ('hp', 'hp_arcmin'),
                      ('sd', 'sd_arcmin')):
        if key in row and name in values:
            raw = abs(values[name])
            check(group, tenths(raw), abs(row[key]), (body, ut, key), raw)

CELLS = (('nautical_twilight_begin', 'nautical_dawn'), ('civil_twilight_begin', 'civil_dawn'),
         ('sunrise', 'sunrise'), ('sunset', 'sunset'), ('civil_twilight_end', 'civil_dusk'),
         ('nautical_twilight_end', 'nautical_dusk'))
for row in reference['D']:
    day = page(row['date_tabulated'])
    group = 'daily page 2021 (table and box)'
    if 'lat_deg' in row:
        lat = row['lat_deg'] * (-1 if row['lat_ns'] == 'S' else 1)
        cells = next(r for r in day['table']['latitudes'] if r['lat_deg'] == lat)
        for key, name in CELLS:
            want = row.get(key)
            if want is None:
                all_night = 'nautical' in key and row.get('nautical_twilight_all_night')
                want = 'all night' if all_night else 'below'
            check(group, cells[name], want, (lat, key))
        continue
    sun, moon = day['Sun'], day['Moon']
    for got, want in ((sun['eqn_of_time_00h'], row['sun_eqn_of_time_00h_ms']),
                      (sun['eqn_of_time_12h'], row['sun_eqn_of_time_12h_ms']),
                      (sun['mer_pass'], row['sun_mer_pass_hm']),
                      (moon['mer_pass_upper'], row['moon_mer_pass_upper_hm']),
                      (moon['mer_pass_lower'], row['moon_mer_pass_lower_hm'])):
        check(group, got.lstrip('-').replace(':', ' '), want, 'box')
    check(group, moon['age_days'], row['moon_age_days'], 'age')
    check(group, moon['phase_percent'], row['moon_phase_percent'], 'phase')


def line(name, groups):
    s = sum(same[g] for g in groups)
    t = sum(total[g] for g in groups)
    print(f'{name}: {s} of {t} ({s / t:.1%})')


line('all printed values', list(total))
line('  the Sun\'s GHA', [g for g in total if g.endswith('Sun GHA')])
line('  aside the Sun\'s GHA', [g for g in total if not g.endswith('Sun GHA')])
line('  the published daily pages', [g for g in total if g.startswith('daily page')])
for g in sorted(total):
    print(f'    {g}: {same[g]} of {total[g]}')
if verbose:
    for group, where, got, want, margin in misses:
        near = '' if margin is None else f'  {margin:.3f}\' from the rounding boundary'
        print(f'  {group}: {where}: printed {got}, published {want}{near}')
