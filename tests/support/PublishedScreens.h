// The result screens of two worked examples as published, row 1 first, "°"
// and "~" for the degree and delta signs: what their reduction prints whether
// the entries are typed or loaded from the examples table.
#pragma once

#include "tests/support/Session.h"

namespace sextaro::testing {

// "EXAMPLE 3" by the d and t corrections: DR LHA 87°16.1', AP latitude 39 S,
// table at 15°00' and 87 W, d 4.7', Δd -0.61, Δt -0.76, corrections -2.9' and
// -12.2', Hc 11°24.7', Z 80.1, Zn 260.1, intercept 12.0 NM toward.
inline const ScreenRows kExample3Screen = {
    "",
    " AP Lat =  39°00.0'S     DR Lat = -39°12.0'S",
    " AP Dec =  15°00.0'S     Dec    = -14°55.3'S",
    " GHA    = 131°01.1'      Ho     = +11°36.7'",
    " AP Lon =- 43°45.0'W     DR Lon =- 43°45.0'W",
    " AP H.A.=+ 87°00.0'W     DR H.A.=+ 87°16.1'W",
    "",
    " Table Entry: Lat 39°, Dec 15°00', H.A.  87°, SAME NAME",
    " Table: ~d =-0.61, ~t =-0.76, ~Az = -0.4°, Adjoining Dec 14°30'",
    "",
    " Table: Alt.= 11°39.8'                      Az.=  80.0°",
    " d corr     = -0°02.9'  d dif 0°04.7'  Az corr =   0.1°",
    " t corr     = -0°12.2'  t dif 0°16.1'           -------",
    "             ---------                      Z  =  80.1° S W",
    " Hc         = 11°24.7'                      Zn = 260.1°",
    "",
    " Intercept = -12.0 NM Toward, Ho>Hc, Plot LOP from AP Lat and DR Lon",
    "",
    " LOP EP: Lat = -39°02.1' S,  Lon = - 44°00.3' W",
    " LOP to body error =   0.0 NM",
    "",
    " Verify: Hc =  11°24.6',  Z =  79.9°,  Zn = 259.9°",
    "",
    "PRESS 'Y' TO CONTINUE",
    "",
};

// "EXAMPLE 6-3" by the d, t and L corrections: contrary name, table at 37, 12°30'
// and 35 W, Δd -0.85, Δt -0.52, ΔL -0.76, corrections -4.2', -2.5' and -21.3',
// Hc 30°05.6', Z 139.4, Zn 319.4, intercept 20.9 NM toward, body error -0.06 NM.
inline const ScreenRows kExample63Screen = {
    "",
    " AP Lat =  37°00.0'S     DR Lat = -37°28.0'S",
    " AP Dec =  12°30.0'N     Dec    =  12°34.9'N",
    " GHA    = 262°29.9'      Ho     = +30°26.5'",
    " AP Lon = 132°35.0'E     DR Lon = 132°35.0'E",
    " AP H.A.=+ 35°00.0'W     DR H.A.=+ 35°04.9'W",
    "",
    " Table Entry: Lat 37°, Dec 12°30', H.A.  35°, CONTRARY NAME",
    " Table: ~d =-0.85, ~t =-0.52, ~L =-0.76, ~Az =  0.3°, Adjoining Dec 13°00'",
    "",
    " Table: Alt.= 30°33.6'                      Az.= 139.4°",
    " d corr     = -0°04.2'  d dif 0°04.9'  Az corr =   0.0°",
    " t corr     = -0°02.5'  t dif 0°04.9'           -------",
    " L corr     = -0°21.3'  L dif 0°28.0'       Z  = 139.4° S W",
    "             ---------                      Zn = 319.4°",
    " Hc         = 30°05.6'",
    "",
    " Intercept = -20.9 NM Toward, Ho>Hc, Plot LOP from DR Lat and DR Lon",
    "",
    " LOP EP: Lat = -37°12.1' S,  Lon =  132°17.8' E",
    " LOP to body error =  -0.1 NM",
    "",
    " Verify: Hc =  30°05.6',  Z = 139.6°,  Zn = 319.6°",
    "",
    "PRESS 'Y' TO CONTINUE",
};

}  // namespace sextaro::testing
