#!/usr/bin/env python3
"""Expected result lines of the twelve worked examples, computed apart from
the program's own code.

The rules of the reductions (entry conversion, assumed position, rounding to
tabulated declinations, the table entry, the corrections, the estimated
position, the error against the body, the direct check) and the display forms
of the result lines are written here once more, from the published rules, in
plain Python with the standard library only.

Two number models are run:
  exact  - every intermediate value of a formula in 50-digit decimal
           arithmetic (sine, cosine, arctangent by series), rounded to the
           nearest double wherever the rules store a value;
  double - every operation in IEEE double (Python floats, math module).
The program evaluates its formulas with a 64-bit significand, which lies
between the two. A line that differs between the models sits on a rounding
boundary and is reported on stderr.

Run:  python3 tests/examples/independent_values.py
It prints, for each example, the rows of the result screen that
ExampleReductionTest.cpp compares, in C++ initializer form.
"""

import math
import struct
import sys
from decimal import ROUND_FLOOR, ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 50

PI_D = 3.141592653589793
DPR_D = 360 / (2 * PI_D)
assert DPR_D == 57.29577951308232
S1 = 0.01666666753590107  # single-precision 1/60
S2 = 0.03333333507180214  # single-precision 1/30
assert struct.unpack("f", struct.pack("f", 1 / 60))[0] == S1
assert struct.unpack("f", struct.pack("f", 1 / 30))[0] == S2
ALT_CLAMP = 0.9999999999

TABLE_DEC_LIST = [29, 30, 32, 34, 34.5, 35.5, 36, 37, 38.5, 40, 42, 42.5, 43, 45, 46,
                  47, 48.5, 49.5, 50.5, 51.5, 52.5, 54, 54.5, 55, 56, 56.5, 57, 57.5,
                  59, 59.5, 60, 60.5, 62, 62.5, 63, 69, 69.5, 74.5]


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


# ---------------------------------------------------------------- number models

class ExactModel:
    name = "exact"
    PI = Decimal("3.14159265358979323846264338327950288419716939937510582097494")

    def X(self, v):
        return Decimal(v)

    def floor(self, v):
        return v.to_integral_value(rounding=ROUND_FLOOR)

    def trunc(self, v):
        return Decimal(int(v))

    def sqrt(self, v):
        return v.sqrt()

    def _reduce(self, x):
        two_pi = 2 * self.PI
        k = (x / two_pi).to_integral_value()
        return x - k * two_pi

    def sin(self, x):
        x = self._reduce(x)
        term, total, n = x, x, 1
        while abs(term) > Decimal("1e-60"):
            term = -term * x * x / ((2 * n) * (2 * n + 1))
            total += term
            n += 1
        return +total

    def cos(self, x):
        x = self._reduce(x)
        term, total, n = Decimal(1), Decimal(1), 1
        while abs(term) > Decimal("1e-60"):
            term = -term * x * x / ((2 * n - 1) * (2 * n))
            total += term
            n += 1
        return +total

    def atan(self, x):
        if x < 0:
            return -self.atan(-x)
        if x > 1:
            return self.PI / 2 - self.atan(1 / x)
        halvings = 0
        while x > Decimal("0.1"):
            x = x / (1 + (1 + x * x).sqrt())
            halvings += 1
        term, total, n = x, x, 1
        while abs(term) > Decimal("1e-60"):
            term = -term * x * x
            total += term / (2 * n + 1)
            n += 1
        return total * (2 ** halvings)


class DoubleModel:
    name = "double"

    def X(self, v):
        return float(v)

    floor = staticmethod(lambda v: float(math.floor(v)))
    trunc = staticmethod(lambda v: float(math.trunc(v)))
    sqrt = staticmethod(math.sqrt)
    sin = staticmethod(math.sin)
    cos = staticmethod(math.cos)
    atan = staticmethod(math.atan)


def store(v):
    return float(v)


# ---------------------------------------------------------------- display forms

def sixteen_digits(x):
    """|x| as its 16-significant-digit decimal, halves upward."""
    d = abs(Decimal(x))
    if d == 0:
        return d
    exp = d.adjusted() - 15
    return d.quantize(Decimal(1).scaleb(exp), rounding=ROUND_HALF_UP)


def field_text(fmt, x):
    """The text a numeric field format makes of x (fits or at most 4 too wide)."""
    start = fmt.index("#")
    end = max(i for i, c in enumerate(fmt) if c in "#.") + 1
    before, field, after = fmt[:start], fmt[start:end], fmt[end:]
    if "." in field:
        b, f = len(field.split(".")[0]), len(field.split(".")[1])
    else:
        b, f = len(field), 0
    r = sixteen_digits(x).quantize(Decimal(1).scaleb(-f), rounding=ROUND_HALF_UP)
    int_digits = str(int(r)) if r >= 1 else ""
    frac = ("." + f"{r:.{f}f}".split(".")[1]) if f else ""
    sign = "-" if x < 0 else ""
    width = len(int_digits) + len(sign)
    if width <= b:
        pad = b - width
        lead = " " * pad
        if int_digits == "" and pad >= 1:
            lead = " " * (pad - 1) + sign + "0"
            sign = ""
        text = lead + sign + int_digits + frac
    elif width - b <= 4:
        text = "%" + sign + int_digits + frac
    else:
        raise ValueError("field far too wide")
    return before + text + after


def split_angle(x, tenths):
    a = Decimal(abs(x))
    f = a - int(a)
    if tenths:
        m = (f * 600 + Decimal("0.5")).to_integral_value(rounding=ROUND_FLOOR) / 10
    else:
        m = (f * 60 + Decimal("0.5")).to_integral_value(rounding=ROUND_FLOOR)
    if m >= 60:
        m = Decimal(0)
        a += 1
    return float(a.to_integral_value(rounding=ROUND_FLOOR)), float(m)


def deg_min(x, deg_fmt, tenths, sign=""):
    d, m = split_angle(x, tenths)
    text = sign + field_text(deg_fmt, d) + "°"
    if tenths:
        text += field_text("##.#" if m >= single(9.95) else "0#.#", m)
    else:
        text += field_text("##" if m >= 9.5 else "0#", m)
    return text + "'"


def sign_of(x, plus=" "):
    return "-" if x < 0 else plus


def deg_min_whole(x):  # PrintDegMin
    return deg_min(x, "##", False)


def deg_min_tenths_signed(x):  # PrintDegMinTenthsSigned
    return deg_min(x, "##", True, sign_of(x))


def deg3_min_tenths_signed(x):  # PrintDeg3MinTenthsSigned
    return deg_min(x, "###", True, sign_of(x))


def deg1_min_tenths(x):  # PrintDeg1MinTenths
    return deg_min(x, "#", True)


def deg1_min_tenths_pm(x):  # PrintDeg1MinTenthsPlusMinus
    return deg_min(x, "#", True, sign_of(x, "+"))


def tab_to(text, column):
    assert len(text) < column, (text, column)
    return text.ljust(column - 1)


# ---------------------------------------------------------------- the rules

class Rules:
    def __init__(self, model, full=False):
        self.m = model
        self.full = full
        self.DPR = model.X(DPR_D)

    # Arc functions and clamps.
    def arcsin(self, x):
        m = self.m
        X = m.X(x)
        return store(m.atan(X / m.sqrt(-X * X + 1)))

    def arccos(self, x):
        return store(self.m.X(PI_D) / 2 - self.m.X(self.arcsin(x)))

    @staticmethod
    def altitude_clamp(s):
        if s >= ALT_CLAMP:
            s = ALT_CLAMP
        if s <= -ALT_CLAMP:
            s = -ALT_CLAMP
        return s

    @staticmethod
    def azimuth_clamp(c):
        if c >= 1:
            return ALT_CLAMP
        if c <= -1:
            return -ALT_CLAMP
        return c

    def rad(self, deg):
        return self.m.X(deg) / self.DPR

    def altitude_of(self, lat, dec, ha):
        m = self.m
        L, d, t = self.rad(lat), self.rad(dec), self.rad(ha)
        s = store(m.cos(L) * m.cos(d) * m.cos(t) + m.sin(L) * m.sin(d))
        s = self.altitude_clamp(s)
        return store(m.X(self.arcsin(s)) * self.DPR)

    def azimuth_of(self, lat, dec, ha, hc, contrary):
        m = self.m
        L, d, t, H = self.rad(lat), self.rad(dec), self.rad(ha), self.rad(hc)
        c = store((m.sin(d) * m.cos(L) - m.cos(d) * m.cos(t) * m.sin(L)) / m.cos(H))
        c = self.azimuth_clamp(c)
        z = store(m.X(self.arccos(c)) * self.DPR)
        if lat < 0 and contrary:
            z = store(180 - m.X(z))
        return z

    @staticmethod
    def zn_from_z(z, name, lha):
        east = lha > 180
        if name == "N":
            return z if east else 360 - z
        return 180 - z if east else 180 + z

    # Rounding.
    def round_whole(self, x):
        return store(self.m.floor(self.m.X(x) + self.m.X(0.5)))

    def round_tenth_minute(self, x):
        m = self.m
        return store(m.floor(m.X(x) * 600 + m.X(0.5)) / 600)

    def round_tenth_degree(self, x):
        m = self.m
        return store(m.floor(m.X(x) * 10 + m.X(0.5)) / 10)

    def five_decimals(self, x):
        m = self.m
        return store(m.floor(m.X(x) * 100000 + m.X(0.5)) / 100000)

    def round_to_table(self, exact):
        m = self.m
        exact = store(m.floor(m.X(exact) * 1000000 + m.X(0.5)) / 1000000)
        w = float(math.trunc(exact))
        f = store(m.X(exact) - m.X(w))
        f = store(m.floor(m.X(f) * 1000000 + m.X(0.5)) / 1000000)
        if exact < 29.25:
            if f < 0.25:
                tab, adj = w, w + 0.5
            elif f < 0.5:
                tab, adj = w + 0.5, w
            elif f < 0.75:
                tab, adj = w + 0.5, w + 1
            else:
                tab, adj = w + 1, w + 0.5
        else:
            tab, adj = 74.5, 69.5
            for i in range(1, 38):
                hi, lo = TABLE_DEC_LIST[i], TABLE_DEC_LIST[i - 1]
                if exact <= hi:
                    gap = hi - lo
                    if exact < hi - gap / 2:
                        tab, adj = lo, hi
                    else:
                        tab, adj = hi, lo
                    break
        inc = store(m.floor(abs(m.X(exact) - m.X(tab)) * 600 + m.X(0.5)) / 600)
        return exact, tab, adj, inc

    def delta_d(self, up, down):
        m = self.m
        q = store((m.X(up) - m.X(down)) / m.X(S2))
        return float(math.floor(abs(m.X(q) * 100) + m.X(0.5)))

    def delta_t(self, nxt, alt):
        m = self.m
        return abs(float(m.floor((m.X(nxt) - m.X(alt)) * 100 + m.X(0.5))))

    def entry(self, deg, minutes):
        m = self.m
        return store(abs(m.X(minutes) / 60 + m.X(deg)))

    def reduce_lha(self, v):
        if v > 360:
            v -= 360
        if v < 0:
            v += 360
        return v

    # The whole reduction and its result rows.
    def reduce(self, ex):
        m = self.m
        X = m.X
        e = dict(ex)
        for key in ("LatDeg", "LatMin", "DecDeg", "DecMin", "HoDeg", "HoMin",
                    "GhaDeg", "GhaMin", "LonDeg", "LonMin"):
            e[key] = self.five_decimals(e[key])  # offered by each prompt
        method = e["Method"]
        lat_name, dec_name = e["LatName"], e["DecName"]

        dr_lat = self.entry(e["LatDeg"], e["LatMin"])
        if lat_name == "S":
            dr_lat = -dr_lat
        dec = self.entry(e["DecDeg"], e["DecMin"])
        if dec_name == "S":
            dec = -dec
        ho = self.entry(e["HoDeg"], e["HoMin"])
        if e["HoSign"] == "-":
            ho = -ho
        gha = self.entry(e["GhaDeg"], e["GhaMin"])
        dr_lon = self.entry(e["LonDeg"], e["LonMin"])
        if e["LonName"] == "W":
            dr_lon = -dr_lon
        dr_lha = self.reduce_lha(store(X(gha) + X(dr_lon)))

        ap_lat = self.round_whole(dr_lat)
        work_lha = self.round_whole(dr_lha)
        if method == "D":
            ap_lon = store((X(work_lha) - X(dr_lha)) + X(dr_lon))
            ap_lha = self.reduce_lha(store(X(gha) + X(ap_lon)))
            v = ap_lha
        else:
            ap_lon = dr_lon
            ap_lha = dr_lha
            v = work_lha
        if v > 180:
            work_ha, work_ha_name = store(360 - X(v)), "E"
        else:
            work_ha, work_ha_name = v, "W"
        if dr_lha > 180:
            exact_ha = store(360 - X(dr_lha))
        else:
            exact_ha = dr_lha

        exact_dec, tab_dec, adj_dec, dec_inc = self.round_to_table(abs(dec))
        contrary = lat_name != dec_name
        work_lat = -abs(ap_lat) if contrary else abs(ap_lat)
        work_dec = tab_dec

        alt = self.altitude_of(work_lat, work_dec, work_ha)
        up = self.altitude_of(work_lat, store(X(work_dec) + X(S1)), work_ha)
        down = self.altitude_of(work_lat, store(X(work_dec) - X(S1)), work_ha)
        nxt = self.altitude_of(work_lat, work_dec, store(X(work_ha) + 1))
        alt_exact_ha = self.altitude_of(work_lat, work_dec, exact_ha)
        alt_exact_dec = self.altitude_of(work_lat, exact_dec, work_ha)
        az = self.azimuth_of(work_lat, work_dec, work_ha, alt, contrary)
        adj_alt = self.altitude_of(work_lat, adj_dec, work_ha)
        adj_az = self.azimuth_of(work_lat, adj_dec, work_ha, adj_alt, contrary)
        dd = self.delta_d(up, down)
        dt = self.delta_t(nxt, alt)
        if alt_exact_dec < alt:
            dd = -dd
        if method != "D" and alt_exact_ha < alt:
            dt = -dt

        d_corr = self.round_tenth_minute(store(X(dd) / 100 * X(dec_inc)))
        alt = self.round_tenth_minute(alt)
        if adj_dec > tab_dec:
            z_hi, z_lo = adj_az, az
        else:
            z_hi, z_lo = az, adj_az
        rtd = self.round_tenth_degree
        az_diff = rtd(store(X(rtd(z_hi)) - X(rtd(z_lo))))
        frac = store(X(self.round_tenth_minute(store(X(exact_dec) - X(tab_dec))))
                     / abs(X(tab_dec) - X(adj_dec)))
        az_corr = rtd(store(X(az_diff) * X(frac)))
        z = store(X(rtd(az)) + X(az_corr))
        zn = self.zn_from_z(z, lat_name if work_lat != 0 else dec_name, ap_lha)
        zn = store(zn)

        t_dif = t_corr = l_dif = l_corr = 0.0
        if method == "D":
            hc = store(X(alt) + X(d_corr))
        else:
            t_dif = self.round_tenth_minute(abs(store(X(exact_ha) - X(work_ha))))
            t_corr = store(X(dt) / 100 * X(t_dif))
            if method == "DT":
                hc = store(X(alt) + X(d_corr) + X(t_corr))
            else:
                dl = abs(float(m.floor(100 * m.cos(self.rad(az)) + X(0.5))))
                farther = abs(dr_lat) > abs(ap_lat)
                if (az > 90) == farther:
                    dl = -dl
                l_dif = self.round_tenth_minute(abs(store(X(abs(dr_lat)) - X(abs(ap_lat)))))
                l_corr = store(X(dl) / 100 * X(l_dif))
                hc = store(X(alt) + X(d_corr) + X(t_corr) + X(l_corr))
        hc_minus_ho = store(X(hc) - X(ho))
        toward = "Toward, Ho>Hc," if ho > hc else "Away, Ho<Hc,"

        if method == "D":
            plot_lat, plot_lon, plot_lha, plot = ap_lat, ap_lon, ap_lha, "AP Lat and AP Lon"
        elif method == "DT":
            plot_lat, plot_lon, plot_lha, plot = ap_lat, dr_lon, dr_lha, "AP Lat and DR Lon"
        else:
            plot_lat, plot_lon, plot_lha, plot = dr_lat, dr_lon, dr_lha, "DR Lat and DR Lon"
        ep_lat, ep_lon, ep_line = self.estimated_position(plot_lat, plot_lon, zn, hc_minus_ho)
        error_line = self.body_error(ep_lat, ep_lon, dec, gha, ho)
        verify_line = self.verify(plot_lat, dec, plot_lha, lat_name, dec_name)

        entry_line = (" Table Entry: Lat " + field_text("##", abs(ap_lat)) + "°"
                      + ", Dec " + deg_min_whole(tab_dec) + ", H.A. "
                      + field_text("###", work_ha) + "°"
                      + (", CONTRARY NAME" if contrary else ", SAME NAME"))
        hc_text = " Hc         =" + deg_min_tenths_signed(hc)
        z_text = (" Z  = " + field_text("###.#", z) + "° " + lat_name + " " + work_ha_name)
        zn_text = " Zn = " + field_text("###.#", zn) + "°"
        dashes = "             ---------"
        intercept = (" Intercept =" + field_text("####.#", store(60 * X(hc_minus_ho)))
                     + " NM " + toward + " Plot LOP from " + plot)
        rows = {8: entry_line}
        if method == "D":
            rows[14] = tab_to(hc_text, 44) + z_text
            rows[15] = tab_to("", 44) + zn_text
            first = 17
        elif method == "DT":
            rows[14] = tab_to(dashes, 44) + z_text
            rows[15] = tab_to(hc_text, 44) + zn_text
            first = 17
        else:
            l_line = tab_to(" L corr     = " + deg1_min_tenths_pm(l_corr), 24)
            l_line = tab_to(l_line + " L dif " + deg1_min_tenths(l_dif), 44) + z_text
            rows[14] = l_line
            rows[15] = tab_to(dashes, 44) + zn_text
            rows[16] = hc_text
            first = 18
        rows[first] = intercept
        rows[first + 2] = ep_line
        rows[first + 3] = error_line
        rows[first + 5] = verify_line
        if self.full:
            rows.update(self.data_rows(e, dr_lat, dec, ho, gha, dr_lon, ap_lat, ap_lon,
                                       tab_dec, work_ha, work_ha_name, exact_ha, dr_lha))
            dl_text = ""
            if method == "DTL":
                dl_text = ", ~L =" + field_text("##.##", dl / 100)
            dt_text = ", ~t =" + field_text("##.##", dt / 100) if method != "D" else ""
            rows[9] = (" Table: ~d =" + field_text("##.##", dd / 100) + dt_text + dl_text
                       + ", ~Az =" + field_text("###.#", az_diff) + "°, Adjoining Dec "
                       + deg_min_whole(adj_dec))
            rows[11] = (tab_to(" Table: Alt.=" + deg_min_tenths_signed(alt), 44) + " Az.= "
                        + field_text("###.#", az) + "°")
            d_line = tab_to(" d corr     = " + deg1_min_tenths_pm(d_corr), 24)
            d_line = tab_to(d_line + " d dif " + deg1_min_tenths(dec_inc), 40)
            rows[12] = d_line + "Az corr = " + field_text("###.#", az_corr) + "°"
            if method == "D":
                rows[13] = tab_to(dashes, 44) + "     -------"
            else:
                t_line = tab_to(" t corr     = " + deg1_min_tenths_pm(t_corr), 24)
                rows[13] = tab_to(t_line + " t dif " + deg1_min_tenths(t_dif), 44) + "     -------"
            rows[first + 7] = "PRESS 'Y' TO CONTINUE"
        values = {
            "DrLha": dr_lha, "ApLat": ap_lat, "ApLon": ap_lon, "WorkHa": work_ha,
            "ExactHa": exact_ha, "TabDec": tab_dec, "AdjDec": adj_dec,
            "DecIncrement": dec_inc, "Alt": alt, "Az": az, "AdjAz": adj_az,
            "DeltaD": dd, "DeltaT": dt, "DCorr": d_corr, "TDif": t_dif,
            "TCorr": t_corr, "LDif": l_dif, "LCorr": l_corr, "Hc": hc,
            "AzDiff": az_diff, "AzCorr": az_corr, "Z": z, "Zn": zn,
            "Intercept": 60 * hc_minus_ho, "EpLat": ep_lat, "EpLon": ep_lon,
            "BodyErrorNm": self.last_error_nm,
        }
        return rows, values

    @staticmethod
    def data_rows(e, dr_lat, dec, ho, gha, dr_lon, ap_lat, ap_lon, tab_dec, work_ha,
                  work_ha_name, exact_ha, dr_lha):
        lat_name, dec_name, lon_name = e["LatName"], e["DecName"], e["LonName"]
        work_sign = "-" if work_ha_name == "E" else "+"
        exact_sign, exact_name = ("-", "E") if dr_lha > 180 else ("+", "W")
        deg_min_tenths = lambda x: deg_min(x, "##", True)
        deg3_min_tenths = lambda x: deg_min(x, "###", True)
        return {
            2: tab_to(" AP Lat =  " + deg_min_tenths(ap_lat) + lat_name, 25)
               + " DR Lat = " + deg_min_tenths_signed(dr_lat) + lat_name,
            3: tab_to(" AP Dec = " + deg_min_tenths_signed(tab_dec) + dec_name, 25)
               + " Dec    = " + deg_min_tenths_signed(dec) + dec_name,
            4: tab_to(" GHA    =" + deg3_min_tenths_signed(gha), 25)
               + " Ho     = " + e["HoSign"] + deg_min_tenths(ho),
            5: tab_to(" AP Lon =" + deg3_min_tenths_signed(ap_lon) + lon_name, 25)
               + " DR Lon =" + deg3_min_tenths_signed(dr_lon) + lon_name,
            6: tab_to(" AP H.A.=" + work_sign + deg3_min_tenths(work_ha) + work_ha_name, 25)
               + " DR H.A.=" + exact_sign + deg3_min_tenths(exact_ha) + exact_name,
        }

    def estimated_position(self, lat, lon, zn, h):
        m, X = self.m, self.m.X
        direction = store(X(zn) + 180)
        if direction > 360:
            direction = store(X(direction) - 360)
        d_lat = store(m.cos(self.rad(direction)) * X(h))
        dep = store(m.sin(self.rad(direction)) * X(h))
        d_lon = store(X(dep) * 1 / m.cos(self.rad(lat)))
        ep_lon = store(X(lon) + X(d_lon))
        ep_lat = store(X(lat) + X(d_lat))
        if ep_lon > 180:
            ep_lon = store(X(ep_lon) - 360)
        if ep_lon < -180:
            ep_lon = store(X(ep_lon) + 360)
        line = (" LOP EP: Lat = " + deg_min_tenths_signed(ep_lat) + " "
                + ("N" if ep_lat >= 0 else "S") + ",  Lon = "
                + deg3_min_tenths_signed(ep_lon) + " " + ("E" if ep_lon >= 0 else "W"))
        return ep_lat, ep_lon, line

    def body_error(self, ep_lat, ep_lon, dec, gha, ho):
        m, X = self.m, self.m.X
        gp = store(360 - X(gha)) if gha >= 180 else -gha
        a, b = self.rad(ep_lat), self.rad(dec)
        c = store(m.sin(a) * m.sin(b)
                  + m.cos(a) * m.cos(b) * m.cos(self.rad(ep_lon) - self.rad(gp)))
        if c >= 1:
            c = 0.999999999999
        dist = store(X(self.arccos(c)) * self.DPR)
        alt = store(90 - X(dist))
        error = store(X(ho) - X(alt))
        self.last_error_nm = 60 * error
        return " LOP to body error =" + field_text("####.#", store(60 * X(error))) + " NM"

    def verify(self, lat, dec, lha, lat_name, dec_name):
        m, X = self.m, self.m.X
        contrary = lat_name != dec_name
        L = -abs(lat) if contrary else abs(lat)
        d = abs(dec)
        Lr, dr, tr = self.rad(L), self.rad(d), self.rad(lha)
        s = store(m.sin(dr) * m.sin(Lr) + m.cos(dr) * m.cos(tr) * m.cos(Lr))
        s = self.azimuth_clamp(s)
        hc = store(X(self.arcsin(s)) * self.DPR)
        c = store((m.sin(dr) * m.cos(Lr) - m.cos(dr) * m.cos(tr) * m.sin(Lr))
                  / m.cos(self.rad(hc)))
        c = self.azimuth_clamp(c)
        z = self.arccos(c)
        if contrary:
            z = store(X(PI_D) - X(z))
        z = store(X(z) * self.DPR)
        if lat_name == "N":
            zn = z if lha > 180 else store(360 - X(z))
        else:
            zn = store(180 - X(z)) if lha > 180 else store(180 + X(z))
        return (" Verify: Hc = " + deg_min_tenths_signed(hc) + ",  Z = "
                + field_text("###.#", z) + "°,  Zn = " + field_text("###.#", zn) + "°")


# ---------------------------------------------------------------- the examples

def example(method, lat, dec, gha, lon, ho):
    return {
        "Method": method,
        "LatDeg": lat[0], "LatMin": lat[1], "LatName": lat[2],
        "DecDeg": dec[0], "DecMin": dec[1], "DecName": dec[2],
        "GhaDeg": gha[0], "GhaMin": gha[1],
        "LonDeg": lon[0], "LonMin": lon[1], "LonName": lon[2],
        "HoDeg": ho[0], "HoMin": ho[1], "HoSign": ho[2],
    }


# Minutes as the program holds them: the single-precision rounding of the
# decimal, widened to double (halves and whole numbers are exact).
EXAMPLES = [
    example("D", (36, 54, "N"), (3, 16.5, "N"), (21, 42.79999923706055),
            (74, 35, "W"), (31, 20.100000381469727, "+")),
    example("D", (30, 10, "N"), (4, 27.299999237060547, "N"), (36, 58.20000076293945),
            (15, 15, "W"), (57, 20.899999618530273, "+")),
    example("D", (30, 10, "N"), (56, 20.5, "N"), (41, 32.20000076293945),
            (15, 15, "W"), (57, 49.29999923706055, "+")),
    example("D", (30, 10, "N"), (22, 40.79999923706055, "N"), (298, 48.599998474121094),
            (15, 15, "W"), (22, 16.700000762939453, "+")),
    example("DT", (39, 12, "S"), (14, 55.29999923706055, "S"), (131, 1.100000023841858),
            (43, 45, "W"), (11, 36.70000076293945, "+")),
    example("DT", (36, 37, "N"), (45, 57.70000076293945, "N"), (88, 49),
            (175, 27, "E"), (21, 51.900001525878906, "+")),
    example("DT", (36, 37, "N"), (29, 48.599998474121094, "S"), (183, 40.099998474121094),
            (175, 27, "E"), (23, 21.899999618530273, "+")),
    example("DT", (36, 37, "N"), (38, 45, "N"), (248, 49.099998474121094),
            (175, 27, "E"), (40, 27.899999618530273, "+")),
    example("DTL", (33, 12, "N"), (11, 5.699999809265137, "S"), (22, 8.399999618530273),
            (27, 42, "W"), (45, 16.299999237060547, "+")),
    example("DTL", (37, 28, "S"), (29, 48.79999923706055, "S"), (181, 13.699999809265137),
            (132, 35, "E"), (50, 47.400001525878906, "+")),
    example("DTL", (37, 28, "S"), (60, 41.20000076293945, "S"), (306, 12.399999618530273),
            (132, 35, "E"), (37, 26.299999237060547, "+")),
    example("DTL", (37, 28, "S"), (12, 34.900001525878906, "N"), (262, 29.899999618530273),
            (132, 35, "E"), (30, 26.5, "+")),
]

for ex in EXAMPLES:
    for key in ("LatMin", "DecMin", "GhaMin", "LonMin", "HoMin"):
        assert single(ex[key]) == ex[key], (key, ex[key])


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    full = "--full" in sys.argv
    exact, double = Rules(ExactModel(), full), Rules(DoubleModel(), full)
    for number, ex in enumerate(EXAMPLES, start=1):
        rows, values = exact.reduce(ex)
        rows_d, _ = double.reduce(ex)
        for row in rows:
            if rows[row] != rows_d[row]:
                print(f"example {number} row {row} differs between models:\n"
                      f"  exact  {rows[row]}\n  double {rows_d[row]}", file=sys.stderr)
        print(f"    {{{number}, {{")
        for row, text in sorted(rows.items()):
            print(f"      {{{row}, {cpp_string(text)}}},")
        print("    }},")
        if "-v" in sys.argv:
            print("      // " + ", ".join(f"{k} {v!r}" for k, v in values.items()))
    if full:
        return


if __name__ == "__main__":
    main()
