/*
 * Reads a log in two passes. The first splits each line into fields, and Read turns an RMC, GGA or
 * GLL into a time of day and a place, or counts it as void. Only an RMC carries a date, so the
 * readings are held until the second pass, which dates the others from the RMC nearest before
 * them. A faulty line is counted and skipped, by way of FieldError for a bad field, and the log is
 * refused only when it yields no points or nothing to date them.
 */
#include "gps/NmeaLog.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "almanac/Calendar.h"
#include "gps/NmeaSentence.h"

namespace sextaro::gps {

namespace {

// A field that fails to read: the sentence is bad.
struct FieldError {
  std::string What;
};

// Only digits and points may stand in a field, which rules out signs, exponents and "nan". "1.2.3"
// passes that test but stops from_chars early, and so is refused too.
double Number(const std::string& field, const char* what) {
  double value = 0;
  const char* end = field.data() + field.size();
  bool digits = !field.empty();
  for (const char c : field) digits = digits && ((c >= '0' && c <= '9') || c == '.');
  if (!digits || std::from_chars(field.data(), end, value).ptr != end)
    throw FieldError{std::string(what) + " \"" + field + "\" is not a number"};
  return value;
}

// "4110.250" with "N": degrees and minutes run together, north positive.
double Coordinate(const std::string& field, const std::string& side, bool latitude) {
  const char* what = latitude ? "the latitude" : "the longitude";
  const double value = Number(field, what);
  // For "4110.250" the degrees are 41 and the minutes 10.25, which gives 41.1708.
  const double degrees = std::floor(value / 100);
  const double minutes = value - degrees * 100;
  // The limit itself is allowed but nothing past it: "9000.000" is the pole, "9000.001" is
  // refused.
  if (minutes >= 60 || degrees > (latitude ? 90 : 180) ||
      (degrees == (latitude ? 90 : 180) && minutes > 0))
    throw FieldError{std::string(what) + " \"" + field + "\" is out of range"};
  const char* sides = latitude ? "NS" : "EW";
  if (side.size() != 1 || (side[0] != sides[0] && side[0] != sides[1]))
    throw FieldError{std::string(what) + " has no " + (latitude ? "N or S" : "E or W")};
  const double deg = degrees + minutes / 60;
  return side[0] == sides[0] ? deg : -deg;
}

// "hhmmss" or "hhmmss.ss", seconds of the day.
double TimeOfDay(const std::string& field) {
  if (field.size() < 6) throw FieldError{"the time \"" + field + "\" is not hhmmss"};
  const double value = Number(field, "the time");
  // "123519" gives 12, 35 and 19, so 45319 s.
  const double hours = std::floor(value / 10000);
  const double minutes = std::floor((value - hours * 10000) / 100);
  const double seconds = value - hours * 10000 - minutes * 100;
  if (hours >= 24 || minutes >= 60 || seconds >= 60)
    throw FieldError{"the time \"" + field + "\" is out of range"};
  return hours * 3600 + minutes * 60 + seconds;
}

// "ddmmyy" of an RMC; the years 80 to 99 are 1980 to 1999 (NMEA's
// two-digit year), the others 2000 on.
almanac::CalendarTime Date(const std::string& field) {
  if (field.size() != 6) throw FieldError{"the date \"" + field + "\" is not ddmmyy"};
  const double value = Number(field, "the date");
  const int dmy = static_cast<int>(value);
  almanac::CalendarTime date;
  // "230394" gives day 23, month 3 and year 94, so 1994.
  date.Day = dmy / 10000;
  date.Month = dmy / 100 % 100;
  const int year = dmy % 100;
  date.Year = year >= 80 ? 1900 + year : 2000 + year;
  // The month is tested first, so DaysInMonth is only asked about a real one.
  if (date.Month < 1 || date.Month > 12 || date.Day < 1 ||
      date.Day > almanac::DaysInMonth(date.Year, date.Month))
    throw FieldError{"the date \"" + field + "\" is no day"};
  return date;
}

// A sentence may end before its optional fields; one that is absent reads as empty. The static
// string keeps the returned reference valid.
const std::string& Field(const std::vector<std::string>& fields, std::size_t k) {
  static const std::string kNone;
  return k < fields.size() ? fields[k] : kNone;
}

// A position of a sentence, its date if it carries one.
struct Reading {
  std::optional<almanac::CalendarTime> Day;
  double Seconds = 0;  // of the day
  fix::Position At;
};

enum class Kind { Position, Void, Other };

// Each sentence's status is tested before its other fields are read, because a receiver without a
// fix may leave them empty: that counts as void, not as a bad record.
Kind Read(const std::vector<std::string>& f, Reading& reading) {
  const std::string& tag = f[0];
  // Two characters of talker and three of type; the talker is not looked at, so "GPRMC" and
  // "GNRMC" read alike. A leading P marks a maker's own sentence.
  if (tag.size() != 5 || tag[0] == 'P') return Kind::Other;
  const std::string type = tag.substr(2);
  std::size_t lat = 0;
  if (type == "RMC") {
    // A mode indicator N (NMEA 2.3 on) means no fix, whatever the status.
    if (Field(f, 2) != "A" || Field(f, 12) == "N") return Kind::Void;
    reading.Seconds = TimeOfDay(Field(f, 1));
    reading.Day = Date(Field(f, 9));
    lat = 3;
  } else if (type == "GGA") {
    if (Field(f, 6).empty() || Field(f, 6) == "0") return Kind::Void;
    reading.Seconds = TimeOfDay(Field(f, 1));
    lat = 2;
  } else if (type == "GLL") {
    if (Field(f, 6) != "A" || Field(f, 7) == "N") return Kind::Void;
    reading.Seconds = TimeOfDay(Field(f, 5));
    lat = 1;
  } else {
    return Kind::Other;
  }
  // The three sentences give latitude, side, longitude and side in the same order, so the place of
  // the first is enough.
  reading.At = {Coordinate(Field(f, lat), Field(f, lat + 1), true),
                Coordinate(Field(f, lat + 2), Field(f, lat + 3), false)};
  return Kind::Position;
}

// The date of a time of day read after an RMC of (day, seconds): the same
// day unless the clock ran past midnight either way.
almanac::CalendarTime DayOf(const almanac::CalendarTime& rmcDay, double rmcSeconds,
                            double seconds) {
  // A difference of more than half a day (43200 s) is taken as a midnight between the two. After
  // an RMC at 86390 s, a GGA at 5 s is the next day; after an RMC at 5 s, one at 86395 s is the
  // day before.
  if (seconds < rmcSeconds - 43200) return almanac::DayAfter(rmcDay, 1);
  if (seconds > rmcSeconds + 43200) return almanac::DayAfter(rmcDay, -1);
  return almanac::DayAfter(rmcDay, 0);
}

// Splits the seconds of the day back into a clock time: 45319 s becomes 12:35:19.
almanac::Instant InstantAt(almanac::CalendarTime day, double seconds) {
  day.Hour = static_cast<int>(seconds / 3600);
  day.Minute = static_cast<int>((seconds - day.Hour * 3600) / 60);
  day.Second = seconds - day.Hour * 3600 - day.Minute * 60;
  return almanac::InstantOf(day);
}

}  // namespace

GpsTrack ReadNmeaLog(std::string_view text) {
  GpsTrack track;
  // Counts every bad record but keeps the words of the first one reported.
  auto bad = [&](std::size_t line, const std::string& what) {
    if (track.BadRecords++ == 0) track.FirstProblem = "line " + std::to_string(line) + ": " + what;
  };
  // Each reading keeps its line number, as a fault in its date shows only in the second pass.
  std::vector<std::pair<std::size_t, Reading>> readings;
  std::size_t number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack its line break.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    const SentenceFields sentence = SplitSentence(line);
    if (!sentence.Problem.empty()) {
      bad(number, sentence.Problem);
      continue;
    }
    Reading reading;
    try {
      const Kind kind = Read(sentence.Fields, reading);
      if (kind == Kind::Void) ++track.VoidRecords;
      if (kind == Kind::Position) readings.emplace_back(number, reading);
    } catch (const FieldError& e) {
      bad(number, sentence.Fields[0] + ": " + e.What);
    }
  }
  // Readings that come before the first RMC are dated from that one, so the search is made before
  // the second pass.
  const Reading* rmc = nullptr;
  for (const auto& [line, r] : readings)
    if (r.Day) {
      rmc = &r;
      break;
    }
  // With no readings at all there is nothing to date, and the refusal at the end says so instead.
  if (!rmc && !readings.empty())
    throw GpsError("the NMEA log has GGA or GLL positions but no RMC sentence to give their date");
  for (const auto& [line, r] : readings) {
    // From here on this RMC dates what follows, so a log of several days moves on with it. The
    // pointer stays valid because readings no longer grows.
    if (r.Day) rmc = &r;
    try {
      track.Points.push_back(
          {InstantAt(r.Day ? *r.Day : DayOf(*rmc->Day, rmc->Seconds, r.Seconds), r.Seconds), r.At});
    } catch (const almanac::TimeError& e) {
      bad(line, e.What);
    }
  }
  SortByTime(track.Points);
  if (track.Points.empty())
    throw GpsError(track.BadRecords
                       ? "no good position in the NMEA log (" + track.FirstProblem + ")"
                       : "no position in the NMEA log (no RMC, GGA or GLL with a fix)");
  return track;
}

}  // namespace sextaro::gps
