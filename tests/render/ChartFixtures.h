// Crowded sky charts, as the plan draws them.
#pragma once

#include "render/SkyChart.h"

namespace sextaro::render::testing {

// The plan's two twilights of 41°10'N 070°15'W on 2026-12-30: Jupiter by
// Regulus, Kochab by the 60° ring, Bellatrix by the E, Polaris and Kochab
// and Dubhe crowding the north.
inline const SkyChart kMorning{"Morning twilight 2026-12-30 11:18 UT",
                               "DR 41°10.0'N 070°15.0'W   zone time 06:18 (ZD +5)",
                               {{"Venus", 26.3, 144.7, -4.6, true, true},
                                {"Jupiter", 39.4, 251.6, -2.4, true, true},
                                {"Mars", 46.5, 236.2, -0.1, true, false},
                                {"Arcturus", 63.9, 143.3, -0.0, false, false},
                                {"Vega", 30.0, 62.9, 0.0, false, false},
                                {"Capella", 13.0, 321.2, 0.1, false, false},
                                {"Spica", 37.4, 175.6, 1.0, false, false},
                                {"Pollux", 24.1, 286.9, 1.1, false, false},
                                {"Deneb", 15.4, 42.3, 1.2, false, false},
                                {"Regulus", 40.6, 247.0, 1.4, false, false},
                                {"Dubhe", 62.1, 327.7, 1.8, false, false},
                                {"Alphard", 18.5, 239.6, 2.0, false, false},
                                {"Polaris", 40.6, 359.6, 2.0, false, false},
                                {"Menkent", 11.3, 168.6, 2.1, false, false},
                                {"Kochab", 55.2, 11.6, 2.1, false, true},
                                {"Rasalhague", 26.2, 96.3, 2.1, false, false},
                                {"Denebola", 57.9, 219.6, 2.1, false, false},
                                {"Alphecca", 57.2, 104.9, 2.2, false, false},
                                {"Eltanin", 41.8, 52.2, 2.2, false, false},
                                {"Sabik", 10.6, 122.1, 2.4, false, false},
                                {"Gienah", 29.8, 195.2, 2.6, false, false},
                                {"Zubenelgenubi", 28.2, 152.6, 2.8, false, false}}};
inline const SkyChart kEvening{
    "Evening twilight 2026-12-30 22:10 UT",
    "DR 41°10.0'N 070°15.0'W   zone time 17:10 (ZD +5)",
    {{"Vega", 29.6, 297.5, 0.0, false, true},      {"Capella", 35.5, 56.6, 0.1, false, true},
     {"Saturn", 49.4, 169.1, 0.8, true, true},     {"Altair", 25.7, 258.9, 0.8, false, false},
     {"Aldebaran", 27.4, 91.5, 0.8, false, false}, {"Fomalhaut", 17.7, 195.3, 1.2, false, false},
     {"Deneb", 53.3, 294.1, 1.2, false, false},    {"Bellatrix", 11.6, 91.7, 1.6, false, false},
     {"Elnath", 25.1, 73.0, 1.6, false, false},    {"Dubhe", 13.5, 7.4, 1.8, false, false},
     {"Mirfak", 54.6, 58.3, 1.8, false, false},    {"Hamal", 59.0, 115.0, 2.0, false, false},
     {"Polaris", 41.6, 0.6, 2.0, false, false},    {"Diphda", 30.3, 169.3, 2.0, false, false},
     {"Kochab", 28.5, 348.1, 2.1, false, false},   {"Eltanin", 29.8, 314.2, 2.2, false, false},
     {"Schedar", 73.4, 17.5, 2.2, false, false},   {"Enif", 46.1, 234.8, 2.4, false, false},
     {"Markab", 61.1, 211.1, 2.5, false, false},   {"Menkar", 35.8, 120.7, 2.5, false, false}}};

}  // namespace sextaro::render::testing
