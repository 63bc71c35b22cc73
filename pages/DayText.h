// The opening in text of 80 columns: a day a page (the hours of Aries, the
// planets, the Sun and the Moon, and the day's passages), and after the
// opening's last day asked for, its stars and its table of twilight,
// sunrise, sunset, moonrise and moonset.
#pragma once

#include <string>
#include <vector>

#include "almanac/DailyPage.h"
#include "pages/MoonPhase.h"
#include "pages/Opening.h"

namespace sextaro::pages {

struct DayText {
  std::string Title;
  std::vector<std::string> Lines;
};

// The day's page; `moon` its Moon's age and phase.
DayText DayPageText(const almanac::DailyPage& page, const MoonDay& moon);

// The opening's stars, its Sun and Moon by day and its table.
std::vector<std::string> OpeningTextLines(const Opening& opening);

// "2021 January 1, 2, 3"
std::string OpeningTitle(const Opening& opening);

}  // namespace sextaro::pages
