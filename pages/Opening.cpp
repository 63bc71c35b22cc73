#include "pages/Opening.h"

#include <algorithm>
#include <string>

#include "almanac/Calendar.h"
#include "fix/DeadReckoning.h"
#include "plan/DayEvents.h"

namespace sextaro::pages {
namespace {

using almanac::CalendarTime;

bool InTheYears(const CalendarTime& day) {
  return !almanac::CalendarProblem(day);
}

double HoursFrom(const almanac::Instant& start, const almanac::Instant& at) {
  return fix::HoursBetween(start, at);
}

// Sunrise and sunset: the time, or a bar where the Sun stays up or down.
TableCell SunCell(const plan::RiseAndSet& sun, const std::optional<almanac::Instant>& event,
                  const almanac::Instant& start) {
  if (event) return {CellKind::Time, HoursFrom(start, *event)};
  if (sun.Stays == plan::AllDay::Above) return {CellKind::AboveAllDay, 0};
  if (sun.Stays == plan::AllDay::Below) return {CellKind::BelowAllDay, 0};
  return {};
}

// A twilight that never darkens to its depth lasts all night.
TableCell TwilightCell(const plan::RiseAndSet& twilight,
                       const std::optional<almanac::Instant>& event,
                       const almanac::Instant& start) {
  TableCell cell = SunCell(twilight, event, start);
  if (cell.Kind == CellKind::AboveAllDay) cell.Kind = CellKind::AllNight;
  return cell;
}

// Moonrise or moonset on a day: the time; a bar where the Moon stays up or
// down; on a day without one while it rises and sets around it, the next
// day's, 24 hours on, as the almanac prints it.
TableCell MoonCell(const plan::DayEvents& day, const plan::DayEvents* next, bool rise) {
  const auto& event = rise ? day.Moon.Rise : day.Moon.Set;
  if (event) return {CellKind::Time, HoursFrom(day.Start, *event)};
  if (day.Moon.Stays == plan::AllDay::Above) return {CellKind::AboveAllDay, 0};
  if (day.Moon.Stays == plan::AllDay::Below) return {CellKind::BelowAllDay, 0};
  const auto& later = next ? (rise ? next->Moon.Rise : next->Moon.Set) : std::nullopt;
  if (later) return {CellKind::Time, HoursFrom(day.Start, *later)};
  return {};
}

std::vector<LatitudeRow> TableOf(const CalendarTime& first) {
  // The opening's days and the one after, for a moonrise carried back; the
  // Sun's and the Moon's places of each day serve every latitude.
  std::array<std::optional<plan::SearchPlaces>, kOpeningDays + 1> places;
  for (std::size_t d = 0; d < places.size(); ++d) {
    const CalendarTime day = almanac::DayAfter(first, static_cast<int>(d));
    if (InTheYears(day)) places[d].emplace(plan::DayPlaces(plan::ZoneMidnight(day, 0)));
  }
  std::vector<LatitudeRow> rows;
  for (const int lat : kTableLatitudesDeg) {
    std::array<std::optional<plan::DayEvents>, kOpeningDays + 1> days;
    for (std::size_t d = 0; d < days.size(); ++d) {
      if (!places[d]) continue;
      const almanac::Instant start =
          plan::ZoneMidnight(almanac::DayAfter(first, static_cast<int>(d)), 0);
      const fix::Track track{{static_cast<double>(lat), 0}, start, 0, 0};
      days[d] = plan::FindDayEvents(track, start, 0, *places[d]);
    }
    LatitudeRow row;
    row.LatDeg = lat;
    if (const auto& middle = days[1]) {
      row.NauticalDawn = TwilightCell(middle->Nautical, middle->Nautical.Rise, middle->Start);
      row.CivilDawn = TwilightCell(middle->Civil, middle->Civil.Rise, middle->Start);
      row.Sunrise = SunCell(middle->Sun, middle->Sun.Rise, middle->Start);
      row.Sunset = SunCell(middle->Sun, middle->Sun.Set, middle->Start);
      row.CivilDusk = TwilightCell(middle->Civil, middle->Civil.Set, middle->Start);
      row.NauticalDusk = TwilightCell(middle->Nautical, middle->Nautical.Set, middle->Start);
    }
    for (std::size_t d = 0; d < kOpeningDays; ++d) {
      if (!days[d]) continue;
      const plan::DayEvents* next = days[d + 1] ? &*days[d + 1] : nullptr;
      row.Moonrise[d] = MoonCell(*days[d], next, true);
      row.Moonset[d] = MoonCell(*days[d], next, false);
    }
    rows.push_back(row);
  }
  return rows;
}

// The 57 in the order of their names, as the page lists them; Polaris,
// which has its own tables, left out.
std::vector<almanac::StarDay> PageStars(const std::vector<almanac::StarDay>& stars) {
  std::vector<almanac::StarDay> listed;
  std::copy_if(stars.begin(), stars.end(), std::back_inserter(listed),
               [](const almanac::StarDay& s) { return s.Number > 0; });
  std::sort(listed.begin(), listed.end(),
            [](const almanac::StarDay& a, const almanac::StarDay& b) { return a.Name < b.Name; });
  return listed;
}

}  // namespace

bool Opening::HasDay(int index) const {
  return InTheYears(almanac::DayAfter(First, index));
}

CalendarTime OpeningStart(const CalendarTime& day) {
  const CalendarTime newYear{day.Year, 1, 1};
  const int intoYear = almanac::DaysBetween(newYear, {day.Year, day.Month, day.Day});
  return almanac::DayAfter(newYear, intoYear / kOpeningDays * kOpeningDays);
}

void ForEachOpening(const almanac::DayRange& days,
                    const std::function<void(const Opening&)>& take) {
  for (CalendarTime first = OpeningStart(days.First); almanac::DaysBetween(first, days.Last) >= 0;
       first = OpeningStart(almanac::DayAfter(first, kOpeningDays))) {
    Opening opening;
    opening.First = first;
    int lastInYears = kOpeningDays - 1;
    while (!opening.HasDay(lastInYears)) --lastInYears;
    const almanac::DayRange whole = almanac::DaysFrom(first, almanac::DayAfter(first, lastInYears));
    int index = 0;
    almanac::ForEachDailyPage(whole, [&](const almanac::DailyPage& page) {
      if (index == 1) {
        opening.Middle = page;
        opening.Stars = PageStars(page.Stars);
      }
      // A new year's day after the year's last opening opens the next year.
      const bool asked = almanac::DaysBetween(days.First, page.Date) >= 0 &&
                         almanac::DaysBetween(page.Date, days.Last) >= 0;
      if (asked && almanac::DaysBetween(OpeningStart(page.Date), first) == 0)
        opening.Pages.push_back(page);
      ++index;
    });
    for (int d = 0; d <= lastInYears; ++d)
      opening.MoonDays[static_cast<std::size_t>(d)] = MoonDayOf(almanac::DayAfter(first, d));
    opening.Table = TableOf(first);
    take(opening);
  }
}

}  // namespace sextaro::pages
