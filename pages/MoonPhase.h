// The Moon's age and phase as the almanac's daily page gives them for each
// day, at 12h UT.
#pragma once

#include "almanac/Time.h"

namespace sextaro::pages {

struct MoonDay {
  double AgeDays = 0;       // since the last new Moon
  double PhasePercent = 0;  // of the disk lit
};

// At 12h UT1 of the day.
MoonDay MoonDayOf(const almanac::CalendarTime& day);

}  // namespace sextaro::pages
