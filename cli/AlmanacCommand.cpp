// sextaro-cli almanac: what a navigator looks up in the Nautical Almanac, for
// one body at one instant or at each time of a file, or as daily pages for a
// range of days.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/Almanac.h"
#include "almanac/Calendar.h"
#include "almanac/DailyPage.h"
#include "almanac/DeltaT.h"
#include "almanac/FittedAlmanac.h"
#include "almanac/Time.h"
#include "angles/AngleWriter.h"
#include "cli/Commands.h"
#include "cli/InputFile.h"
#include "cli/JsonWriter.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/PictureModule.h"
#include "cli/Records.h"
#include "cli/Run.h"
#include "pages/DayText.h"
#include "pages/Opening.h"
#include "pages/OpeningSheets.h"
#include "pages/PageText.h"
#include "render/PictureKinds.h"

namespace sextaro::cli {
namespace {

using almanac::Body;
using almanac::CalendarTime;
using almanac::DailyPage;
using almanac::Place;
using angles::DecColumns;
using angles::DecText;
using angles::HourAngleColumns;
using angles::HourAngleText;
using angles::Tenths;

// Holds the arguments of every mode of the command. An empty string or an empty optional means the
// argument was not given, and the callback in AddAlmanacCommand chooses the mode from that.
struct AlmanacOptions {
  std::string BodyName;
  std::string Time;
  std::string TimesPath;
  // Being set matters as much as the value: it makes TIME a UTC time, both in the conversion to an
  // instant and in the scale name printed.
  std::optional<double> Dut1;
  std::optional<double> DeltaT;
  std::string Days;
  bool ListBodies = false;
  OutputOptions Output;
  render::Paper Paper = render::kA4;
};

// The first point of Aries has a column of its own in the almanac.
constexpr std::string_view kAries = "Aries";

// Degrees to the millionth in JSON and CSV: 0.004".
double Rounded(double value) {
  // Also applied to values in arcminutes, where the last place is a millionth of a minute.
  return std::round(value * 1e6) / 1e6;
}

// Aries is kept apart from almanac::Bodies(), so it has to be added by hand here, as it is to the
// suggestions in UnknownBody.
void WriteBodyNames(std::ostream& out) {
  out << kAries << '\n';
  for (const Body& b : almanac::Bodies()) out << b.Name << '\n';
}

std::string UnknownBody(const std::string& name) {
  const std::string_view extra[] = {kAries};
  const std::vector<std::string> nearest = almanac::NearestBodyNames(name, extra);
  std::string text = "unknown body \"" + name + "\"";
  if (nearest.empty()) return text + " (the names: sextaro-cli almanac --bodies)";
  text += " (did you mean ";
  // The separator depends on the place in the list: nothing before the first name, " or " before
  // the last, a comma between the others. Three names read "A", "B" or "C"; two read "A" or "B";
  // one stands alone.
  for (std::size_t i = 0; i < nearest.size(); ++i)
    text += (i == 0 ? "" : i + 1 == nearest.size() ? " or " : ", ") + ("\"" + nearest[i] + "\"");
  return text + "?)";
}

// One body at one instant: the time as given and the scale it is on.

struct GivenTime {
  std::string Text;          // as ISO 8601
  std::string Scale;         // "UT1", or "UTC" with a DUT1
  double DeltaTSeconds = 0;  // TT - UT1 used, as given or the model's
};

// "Sun  2026-12-30T17:05:12Z UT1"
void WriteNameAndTime(std::ostream& out, std::string_view name, const GivenTime& when) {
  out << name << "  " << when.Text << ' ' << when.Scale << '\n';
}

// Optional fields are left out when the body doesn't have them, so the line's length varies from
// body to body. d is printed with an explicit plus or minus because its sign tells which way the
// declination is moving; v shows a sign only when negative.
void WritePlaceText(std::ostream& out, const Body& body, const GivenTime& when, const Place& p) {
  WriteNameAndTime(out, body.Name, when);
  out << "GHA " << HourAngleText(p.GhaDeg);
  if (p.VArcmin) out << "  v " << Tenths("%.1f'", *p.VArcmin);
  out << "  Dec " << DecText(p.DecDeg);
  if (p.DArcmin) out << "  d " << Tenths("%+.1f'", *p.DArcmin);
  if (p.ShaDeg) out << "  SHA " << HourAngleText(*p.ShaDeg);
  if (p.HpArcmin) out << "  HP " << Tenths("%.1f'", *p.HpArcmin);
  if (p.SdArcmin) out << "  SD " << Tenths("%.1f'", *p.SdArcmin);
  if (p.Magnitude) out << "  mag " << Tenths("%.1f", *p.Magnitude);
  out << "\nGHA Aries " << HourAngleText(p.GhaAriesDeg) << '\n';
}

nlohmann::ordered_json TimeJson(const GivenTime& when) {
  return {{"time", when.Text},
          {"time_scale", when.Scale},
          {"delta_t_s", std::round(when.DeltaTSeconds * 1000) / 1000}};
}

// The document's keys appear in the order they are assigned here, since ordered_json keeps
// insertion order. A value the body lacks is an absent key, not a null; RunTimes uses the same
// object for its records, with names that must match kTimesColumns.
nlohmann::ordered_json PlaceJson(const Body& body, const GivenTime& when, const Place& p) {
  nlohmann::ordered_json j;
  j["body"] = body.Name;
  j.update(TimeJson(when));
  j["gha_deg"] = Rounded(p.GhaDeg);
  j["dec_deg"] = Rounded(p.DecDeg);
  if (p.ShaDeg) j["sha_deg"] = Rounded(*p.ShaDeg);
  j["gha_aries_deg"] = Rounded(p.GhaAriesDeg);
  if (p.SdArcmin) j["sd_arcmin"] = Rounded(*p.SdArcmin);
  if (p.HpArcmin) j["hp_arcmin"] = Rounded(*p.HpArcmin);
  if (p.VArcmin) j["v_arcmin"] = Rounded(*p.VArcmin);
  if (p.DArcmin) j["d_arcmin"] = Rounded(*p.DArcmin);
  // Magnitudes are rounded to the hundredth, unlike the angles: -1.4567 becomes -1.46.
  if (p.Magnitude) j["mag"] = std::round(*p.Magnitude * 100) / 100;
  return j;
}

nlohmann::ordered_json AriesJson(const GivenTime& when, double ghaAriesDeg) {
  nlohmann::ordered_json j;
  j["body"] = kAries;
  j.update(TimeJson(when));
  // The same angle goes under both keys, so a reader that takes gha_deg for any body, or
  // gha_aries_deg for the hour angle of Aries, finds it in either place.
  j["gha_deg"] = Rounded(ghaAriesDeg);
  j["gha_aries_deg"] = Rounded(ghaAriesDeg);
  return j;
}

// The body BODY names, or none for Aries; and --dut1 and --delta-t checked.
// Throws UsageError for an unknown name or a DUT1 or ΔT out of bounds.
std::optional<Body> BodyOrAries(const AlmanacOptions& o) {
  // FindBody gives nothing both for Aries and for a name it doesn't know, so IsAries has to tell
  // the two apart. Past this line an empty result means Aries, and the callers depend on that.
  const std::optional<Body> body = almanac::FindBody(o.BodyName);
  if (!body && !almanac::IsAries(o.BodyName)) throw UsageError("BODY", UnknownBody(o.BodyName));
  // The two checks have separate try blocks so that the error names the option at fault.
  try {
    if (o.Dut1) almanac::CheckDut1(*o.Dut1);
  } catch (const almanac::TimeError& e) {
    throw UsageError("--dut1", e.What);
  }
  try {
    if (o.DeltaT) almanac::CheckDeltaT(*o.DeltaT);
  } catch (const almanac::TimeError& e) {
    throw UsageError("--delta-t", e.What);
  }
  return body;
}

// Must follow the same test as the conversion to an instant: both look at whether Dut1 is set, so
// the label printed agrees with how TIME was taken.
const char* ScaleName(const AlmanacOptions& o) {
  return o.Dut1 ? "UTC" : "UT1";
}

// Checks the format, the body and the time, and works out the place, before calling WriteOutput; a
// bad argument therefore throws before any writing starts. Aries takes a branch of its own because
// it has an hour angle and no Place.
void RunOnePlace(const AlmanacOptions& o) {
  if (o.Output.Format != OutputFormat::Text && o.Output.Format != OutputFormat::Json)
    throw UsageError("--format", "one place prints as text or json; csv and pdf are for --day");
  const std::optional<Body> body = BodyOrAries(o);
  const bool aries = !body;
  CalendarTime time;
  almanac::Instant instant;
  // Reading the text and converting it can both throw TimeError, and either failure is reported
  // against TIME.
  try {
    time = almanac::ParseTime(o.Time);
    instant = almanac::InstantOf(time, o.Dut1, o.DeltaT);
  } catch (const almanac::TimeError& e) {
    throw UsageError("TIME", e.What);
  }
  if (auto warning = almanac::LeapSecondWarning(time, o.Dut1)) PrintWarning(*warning);
  // The time is printed from the parsed value, so "2026-12-30 17:05" and other accepted spellings
  // come out in one ISO form. ΔT is read back from the instant, which makes it the value used
  // whether it was given or came from the model.
  const GivenTime when{almanac::IsoText(time), ScaleName(o), almanac::DeltaTOf(instant)};
  if (aries) {
    const double gha = almanac::GhaAries(instant);
    WriteOutput(o.Output.Path, [&](std::ostream& out) {
      if (o.Output.Format == OutputFormat::Json) {
        WriteJsonDocument(out, AriesJson(when, gha));
      } else {
        WriteNameAndTime(out, kAries, when);
        out << "GHA Aries " << HourAngleText(gha) << '\n';
      }
    });
    return;
  }
  const Place place = almanac::PlaceOf(*body, instant);
  WriteOutput(o.Output.Path, [&](std::ostream& out) {
    if (o.Output.Format == OutputFormat::Json)
      WriteJsonDocument(out, PlaceJson(*body, when, place));
    else
      WritePlaceText(out, *body, when, place);
  });
}

// Places at the times of a file, one a line: a result a line, from the day's
// fits (FittedAlmanac). A line that is no time is named and skipped.

// One line of text: the time, then the fields the body has in columns under
// a heading.
struct TextColumn {
  std::string Label;
  std::string Text;
};

// The numbers use fixed-width formats so that rows of different sizes line up: a v of 0.3 and one
// of 12.5 both take five characters. Which columns appear depends on the fields present in the
// Place, in the same order as the values are pushed here.
std::vector<TextColumn> PlaceColumns(const GivenTime& when, const Place& p) {
  std::vector<TextColumn> columns = {{"time (" + when.Scale + ")", when.Text},
                                     {"GHA", HourAngleColumns(p.GhaDeg)}};
  if (p.VArcmin) columns.push_back({"v", Tenths("%5.1f", *p.VArcmin)});
  columns.push_back({"Dec", DecColumns(p.DecDeg)});
  if (p.DArcmin) columns.push_back({"d", Tenths("%+5.1f", *p.DArcmin)});
  if (p.ShaDeg) columns.push_back({"SHA", HourAngleColumns(*p.ShaDeg)});
  if (p.HpArcmin) columns.push_back({"HP", Tenths("%4.1f", *p.HpArcmin)});
  if (p.SdArcmin) columns.push_back({"SD", Tenths("%4.1f", *p.SdArcmin)});
  if (p.Magnitude) columns.push_back({"mag", Tenths("%+4.1f", *p.Magnitude)});
  columns.push_back({"Aries", HourAngleColumns(p.GhaAriesDeg)});
  return columns;
}

std::vector<TextColumn> AriesColumns(const GivenTime& when, double ghaAriesDeg) {
  return {{"time (" + when.Scale + ")", when.Text}, {"GHA Aries", HourAngleColumns(ghaAriesDeg)}};
}

// The time is left-aligned, the values right-aligned under their labels.
void WriteTextColumns(std::ostream& out, const std::vector<TextColumn>& columns, bool labels) {
  std::string line;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const TextColumn& c = columns[i];
    // The width comes from the label and the value together, so the heading call and the row call
    // on the same columns agree without sharing any state. "time (UT1)" has 10 characters and a
    // time such as 2026-12-30T17:05:12Z has 20, so both lines use 20.
    const std::size_t width = std::max(c.Label.size(), c.Text.size());
    const std::string& text = labels ? c.Label : c.Text;
    if (i == 0) {
      // One extra blank follows the time, and the next column adds its own, so two blanks separate
      // the time from the first value.
      line = text + std::string(width - text.size() + 1, ' ');
    } else {
      line += ' ' + std::string(width - text.size(), ' ') + text;
    }
  }
  out << line << '\n';
}

// The names and order of the record columns. They have to cover "line" and the keys written by
// PlaceJson and AriesJson; a key added there needs its name here too.
const std::vector<std::string> kTimesColumns = {
    "line",          "body",      "time",      "time_scale", "gha_deg",  "dec_deg", "sha_deg",
    "gha_aries_deg", "sd_arcmin", "hp_arcmin", "v_arcmin",   "d_arcmin", "mag",     "delta_t_s"};

// The lines of the text, each without its line end or surrounding blanks.
std::vector<std::string_view> TimeLines(std::string_view text) {
  // Blank lines are kept as empty views, because RunTimes derives the file's line numbers from the
  // index. The views point into the caller's text, which must outlive them.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // A last line without a newline gives npos, which min turns into the remaining length. The
    // second min then keeps the removal within the text. "a\nb" gives two lines, and "a\n" gives
    // one, with no empty line after it.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Carriage returns count as blanks here, so files with CR LF line ends read the same. A line
    // of blanks has no first character, and is set to an empty view before substr could be called
    // with npos.
    const std::size_t first = line.find_first_not_of(" \t\r");
    line = first == std::string_view::npos
               ? std::string_view()
               : line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    lines.push_back(line);
  }
  return lines;
}

// Reads the whole input, then writes a result per readable line in file order. A bad line is
// reported and counted without stopping the run, and the count becomes an exception after the
// output has been written.
void RunTimes(const AlmanacOptions& o) {
  if (!o.Time.empty()) throw UsageError("--times", "the times come from the file: give BODY alone");
  if (o.Output.Format == OutputFormat::Pdf)
    throw UsageError("--format", "places at many times print as text, csv or json");
  const std::optional<Body> body = BodyOrAries(o);
  // The lines below are views into this object's text, so it has to stay alive until the writing
  // is done.
  const InputText input = ReadInput(o.TimesPath);
  const std::vector<std::string_view> lines = TimeLines(input.Text);
  // One object serves the whole run, so the fits it holds are at hand for later lines of the same
  // day.
  almanac::FittedAlmanac fitted;
  // Counts the lines that aren't blank. Less the failed ones, it is the number of rows reached so
  // far.
  int times = 0;
  int failed = 0;
  WriteOutput(o.Output.Path, [&](std::ostream& out) {
    // Stays empty for text output, and later tests use that to choose between a record and a row
    // of columns.
    std::optional<RecordStream> records;
    if (o.Output.Format != OutputFormat::Text)
      records.emplace(out, o.Output.Format, RecordStream::Shape::Lines, kTimesColumns);
    bool warned = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      ++times;
      // The index starts at 0 and file lines at 1: the third line of sights.txt is reported as
      // "sights.txt:3: ".
      const std::string where = input.Name + ':' + std::to_string(i + 1) + ": ";
      CalendarTime time;
      almanac::Instant instant;
      try {
        time = almanac::ParseTime(lines[i]);
        instant = almanac::InstantOf(time, o.Dut1, o.DeltaT);
      } catch (const almanac::TimeError& e) {
        // Nothing is written to the output for this line; the message goes out separately and the
        // loop moves on.
        ++failed;
        PrintMessage(where + e.What);
        continue;
      }
      // The same for every later line: said once.
      if (auto warning = almanac::LeapSecondWarning(time, o.Dut1); warning && !warned) {
        PrintWarning(where + *warning);
        warned = true;
      }
      const GivenTime when{almanac::IsoText(time), ScaleName(o), almanac::DeltaTOf(instant)};
      std::vector<TextColumn> columns;
      Record record;
      if (body) {
        const Place place = fitted.PlaceOf(*body, instant);
        if (records)
          record = PlaceJson(*body, when, place);
        else
          columns = PlaceColumns(when, place);
      } else {
        const double gha = fitted.GhaAries(instant);
        if (records)
          record = AriesJson(when, gha);
        else
          columns = AriesColumns(when, gha);
      }
      if (records) {
        // Starting a new record puts "line" ahead of the body's fields, and the update appends
        // those in their own order. The number is that of the input file, so it can skip where
        // lines were blank or unreadable.
        Record numbered = {{"line", i + 1}};
        numbered.update(record);
        records->Write(numbered);
        continue;
      }
      // True for the first readable line alone, which is when the heading is due. For lines bad,
      // good, bad, good the difference reaches 1 at the second line; the third leaves the loop
      // earlier, and the fourth makes it 2. If no line can be read, no heading is written.
      if (times - failed == 1) WriteTextColumns(out, columns, true);
      WriteTextColumns(out, columns, false);
    }
  });
  // Thrown after WriteOutput returns, so the rows that could be made are kept, and the caller
  // still learns of the failure: "2 of 40 times could not be read".
  if (failed) {
    throw PartlyFailed(std::to_string(failed) + " of " + std::to_string(times) +
                       " times could not be read");
  }
}

// Daily pages.

almanac::DayRange DaysFor(const std::string& days) {
  // A single date has no dots: substr with npos then takes the whole text, and the last day equals
  // the first. In "2026-01-01..2026-01-03" the dots are at 10 and the second date starts at 12. An
  // error in either date, or in the range they make, is reported against --day.
  const std::size_t dots = days.find("..");
  try {
    const CalendarTime first = almanac::ParseDate(days.substr(0, dots));
    const CalendarTime last =
        dots == std::string::npos ? first : almanac::ParseDate(days.substr(dots + 2));
    return almanac::DaysFrom(first, last);
  } catch (const almanac::TimeError& e) {
    throw UsageError("--day", e.what());
  }
}

// The pages are written as they are made, an opening at a time: the memory
// a range takes does not grow with it.

void WritePagesText(std::ostream& out, const almanac::DayRange& days) {
  // Lives outside the callback so that it spans openings: a form feed stands between one day page
  // and the next across the whole range, and none before the first.
  bool first = true;
  pages::ForEachOpening(days, [&](const pages::Opening& opening) {
    for (const DailyPage& page : opening.Pages) {
      if (!first) out << '\f';
      first = false;
      // The page's position within its opening, counted from the opening's first day. MoonDays is
      // indexed by it, so the first day reads entry 0 and the next day entry 1.
      const auto index = static_cast<std::size_t>(almanac::DaysBetween(opening.First, page.Date));
      const pages::DayText text = pages::DayPageText(page, opening.MoonDays[index]);
      out << text.Title << "\n\n";
      for (const std::string& line : text.Lines) out << line << '\n';
    }
    // What the days of an opening share is written once, after its last day page, and set off by a
    // blank line with no form feed.
    out << '\n';
    for (const std::string& line : pages::OpeningTextLines(opening)) out << line << '\n';
  });
}

void WritePagesPdf(std::ostream& out, const almanac::DayRange& days, const render::Paper& paper) {
  // The printer writes to out and stays open across openings. Each sheet starts a section with its
  // own running head and headings before its lines are added, and Finish has to come after the
  // last sheet.
  const std::unique_ptr<render::TextPagePrinter> setter =
      Pictures().TextPages(out, paper, pages::kSheetColumns);
  pages::ForEachOpening(days, [&](const pages::Opening& opening) {
    for (const pages::Sheet& sheet : pages::OpeningSheets(opening)) {
      setter->BeginSection(sheet.RunningHead, sheet.Headings);
      for (const std::string& line : sheet.Lines) setter->Line(line);
    }
  });
  setter->Finish();
}

// The CSV's columns: a row per body and hour, the stars a row per day; the
// later columns added after the first ones, which readers already know.
const std::vector<std::string>& PageCsvColumns() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. The names must match the keys set in WritePageCsv.
  static const std::vector<std::string> kColumns = {"date",
                                                    "hour",
                                                    "body",
                                                    "gha_deg",
                                                    "dec_deg",
                                                    "sha_deg",
                                                    "v_arcmin",
                                                    "d_arcmin",
                                                    "hp_arcmin",
                                                    "sd_arcmin",
                                                    "mag",
                                                    "number",
                                                    "mer_pass",
                                                    "mer_pass_lower",
                                                    "eqn_of_time_00h",
                                                    "eqn_of_time_12h",
                                                    "age_days",
                                                    "phase_percent"};
  return kColumns;
}

// A time of day as the page prints it, or null where the day has none.
nlohmann::ordered_json ClockJson(const std::optional<double>& hours) {
  // A null keeps the key present in JSON, so a reader can tell that the event doesn't happen that
  // day.
  if (!hours) return nullptr;
  std::string text = pages::ClockMinutes(hours);
  // Overwrites the character after the two-digit hour with a colon, giving "17:05". This relies on
  // the page text having its separator at index 2.
  text[2] = ':';
  return text;
}

// Aries' passage, to the tenth of a minute as the page prints it.
nlohmann::ordered_json AriesClockJson(const std::optional<double>& hours) {
  if (!hours) return nullptr;
  std::string text = pages::ClockTenths(hours);
  text[2] = ':';
  return text;
}

// The equation of time as the page prints it, "-03:54" where the true Sun
// is behind the mean Sun.
std::string EquationOfTimeText(double seconds) {
  // The sign is taken from the seconds and put in front after the colon is set, so that index 2
  // still falls between the minutes and the seconds. -234 seconds is 3 minutes 54, giving
  // "-03:54".
  std::string text = pages::MinutesSeconds(seconds);
  text[2] = ':';
  return (seconds < 0 ? "-" : "") + text;
}

// One row per body and hour (the stars once, at 12h, as the opening prints
// them), each angle rounded as the JSON has it; a field a body has not is an
// empty cell. The Sun's GHA is the tabulated one.
void WritePageCsv(RecordStream& rows, const pages::Opening& opening, const DailyPage& page) {
  // The rows go out hour by hour, and within an hour as Aries, the planets, the Sun and the Moon;
  // the stars follow after the last hour.
  const std::string date = almanac::DateText(page.Date);
  const auto index = static_cast<std::size_t>(almanac::DaysBetween(opening.First, page.Date));
  for (int h = 0; h < 24; ++h) {
    const auto hour = static_cast<std::size_t>(h);
    // Starts a row with the three keys that identify it, for the current hour. Keys not set
    // afterwards stay out of the record.
    const auto row = [&](const std::string& body) {
      return Record{{"date", date}, {"hour", h}, {"body", body}};
    };
    Record aries = row(std::string(kAries));
    aries["gha_deg"] = Rounded(page.GhaAriesDeg[hour]);
    // The passage is a value of the day, repeated in each of the 24 rows. The same goes for the
    // planets' v, d and magnitude and for the Sun's equation of time, so a row can be read without
    // its neighbours.
    aries["mer_pass"] = AriesClockJson(page.AriesMerPassH);
    rows.Write(aries);
    for (const almanac::PlanetDay& p : page.Planets) {
      Record planet = row(p.Name);
      planet["gha_deg"] = Rounded(p.Hours[hour].GhaDeg);
      planet["dec_deg"] = Rounded(p.Hours[hour].DecDeg);
      planet["sha_deg"] = Rounded(p.ShaDeg);
      planet["v_arcmin"] = Rounded(p.VArcmin);
      planet["d_arcmin"] = Rounded(p.DArcmin);
      planet["mag"] = std::round(p.Magnitude * 100) / 100;
      planet["mer_pass"] = ClockJson(p.MerPassH);
      rows.Write(planet);
    }
    Record sun = row("Sun");
    sun["gha_deg"] = Rounded(page.SunTabulatedGhaDeg[hour]);
    sun["dec_deg"] = Rounded(page.Sun[hour].DecDeg);
    sun["d_arcmin"] = Rounded(page.SunDArcmin);
    sun["sd_arcmin"] = Rounded(page.SunSdArcmin);
    sun["mer_pass"] = ClockJson(page.SunMerPassH);
    sun["eqn_of_time_00h"] = EquationOfTimeText(page.EquationOfTime0hS);
    sun["eqn_of_time_12h"] = EquationOfTimeText(page.EquationOfTime12hS);
    rows.Write(sun);
    // The Moon's v, d and HP are taken for the hour, unlike the planets' v and d, which hold for
    // the day. Its semidiameter, passages, age and phase are still the day's.
    const almanac::MoonHour& m = page.Moon[hour];
    Record moon = row("Moon");
    moon["gha_deg"] = Rounded(m.GhaDeg);
    moon["dec_deg"] = Rounded(m.DecDeg);
    moon["v_arcmin"] = Rounded(m.VArcmin);
    moon["d_arcmin"] = Rounded(m.DArcmin);
    moon["hp_arcmin"] = Rounded(m.HpArcmin);
    moon["sd_arcmin"] = Rounded(page.MoonSdArcmin);
    moon["mer_pass"] = ClockJson(page.MoonUpperPassH);
    moon["mer_pass_lower"] = ClockJson(page.MoonLowerPassH);
    moon["age_days"] = std::lround(opening.MoonDays[index].AgeDays);
    moon["phase_percent"] = std::lround(opening.MoonDays[index].PhasePercent);
    rows.Write(moon);
  }
  // The 57 as the opening prints them, then Polaris from the day's own list.
  std::vector<almanac::StarDay> stars = opening.Stars;
  for (const almanac::StarDay& star : page.Stars)
    if (star.Number == 0) stars.push_back(star);
  for (const almanac::StarDay& star : stars) {
    Record row{{"date", date}, {"hour", 12}, {"body", star.Name}};
    row["dec_deg"] = Rounded(star.DecDeg);
    row["sha_deg"] = Rounded(star.ShaDeg);
    row["mag"] = star.Magnitude;
    // A star numbered 0 is outside the numbered list, so it gets no number rather than a 0 that
    // would look like one.
    if (star.Number > 0) row["number"] = star.Number;
    rows.Write(row);
  }
}

void WritePagesCsv(std::ostream& out, const almanac::DayRange& days) {
  // One stream is used for the whole range, so all the openings go into a single table with one
  // set of columns.
  RecordStream rows(out, OutputFormat::Csv, RecordStream::Shape::Many, PageCsvColumns());
  pages::ForEachOpening(days, [&](const pages::Opening& opening) {
    for (const DailyPage& page : opening.Pages) WritePageCsv(rows, opening, page);
  });
  rows.Finish();
}

// Turns a table cell into a clock time, a word for a state that lasts, or null. The words keep
// apart cases that a bare null would merge: a body above the horizon all day, one below it, and
// twilight lasting all night.
nlohmann::ordered_json CellJson(const pages::TableCell& cell) {
  switch (cell.Kind) {
    case pages::CellKind::Time:
      return ClockJson(cell.Hours);
    case pages::CellKind::AboveAllDay:
      return "above";
    case pages::CellKind::BelowAllDay:
      return "below";
    case pages::CellKind::AllNight:
      return "all night";
    case pages::CellKind::None:
      break;
  }
  return nullptr;
}

// The table as the opening prints it: the twilights, sunrise and sunset of
// the middle day, and each day's moonrise and moonset.
nlohmann::ordered_json TableJson(const pages::Opening& opening, std::size_t day) {
  // The day index picks the Moon's columns and nothing else. The Sun's and twilight columns are
  // the same in the tables of an opening's days, which is why the date written is the middle day's
  // and not the page's.
  nlohmann::ordered_json table;
  table["date"] = almanac::DateText(opening.Middle.Date);
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const pages::LatitudeRow& r : opening.Table)
    rows.push_back({{"lat_deg", r.LatDeg},
                    {"nautical_dawn", CellJson(r.NauticalDawn)},
                    {"civil_dawn", CellJson(r.CivilDawn)},
                    {"sunrise", CellJson(r.Sunrise)},
                    {"sunset", CellJson(r.Sunset)},
                    {"civil_dusk", CellJson(r.CivilDusk)},
                    {"nautical_dusk", CellJson(r.NauticalDusk)},
                    {"moonrise", CellJson(r.Moonrise[day])},
                    {"moonset", CellJson(r.Moonset[day])}});
  table["latitudes"] = rows;
  return table;
}

// Builds one day as a self-contained object: 24 hourly entries, then the day's values under each
// body's name, then the stars and the table. What belongs to the whole opening is repeated in each
// of its days, so a reader never has to look at another one.
nlohmann::ordered_json PageJson(const pages::Opening& opening, const DailyPage& page) {
  const auto index = static_cast<std::size_t>(almanac::DaysBetween(opening.First, page.Date));
  nlohmann::ordered_json day;
  day["date"] = almanac::DateText(page.Date);
  day["opening"] = pages::OpeningTitle(opening);
  nlohmann::ordered_json hours = nlohmann::ordered_json::array();
  for (std::size_t h = 0; h < 24; ++h) {
    nlohmann::ordered_json hour;
    hour["hour"] = h;
    hour["gha_aries_deg"] = Rounded(page.GhaAriesDeg[h]);
    // The planet's name is itself the key, both here and in the day's object below, where its v,
    // d, magnitude, SHA and passage are given.
    for (const almanac::PlanetDay& p : page.Planets)
      hour[p.Name] = {{"gha_deg", Rounded(p.Hours[h].GhaDeg)},
                      {"dec_deg", Rounded(p.Hours[h].DecDeg)}};
    hour["Sun"] = {{"gha_deg", Rounded(page.SunTabulatedGhaDeg[h])},
                   {"dec_deg", Rounded(page.Sun[h].DecDeg)}};
    const almanac::MoonHour& m = page.Moon[h];
    hour["Moon"] = {{"gha_deg", Rounded(m.GhaDeg)},
                    {"v_arcmin", Rounded(m.VArcmin)},
                    {"dec_deg", Rounded(m.DecDeg)},
                    {"d_arcmin", Rounded(m.DArcmin)},
                    {"hp_arcmin", Rounded(m.HpArcmin)}};
    hours.push_back(hour);
  }
  day["hours"] = hours;
  day["Aries"] = {{"mer_pass", AriesClockJson(page.AriesMerPassH)}};
  day["Sun"] = {{"sd_arcmin", Rounded(page.SunSdArcmin)},
                {"d_arcmin", Rounded(page.SunDArcmin)},
                {"eqn_of_time_00h", EquationOfTimeText(page.EquationOfTime0hS)},
                {"eqn_of_time_12h", EquationOfTimeText(page.EquationOfTime12hS)},
                {"mer_pass", ClockJson(page.SunMerPassH)}};
  day["Moon"] = {{"sd_arcmin", Rounded(page.MoonSdArcmin)},
                 {"mer_pass_upper", ClockJson(page.MoonUpperPassH)},
                 {"mer_pass_lower", ClockJson(page.MoonLowerPassH)},
                 {"age_days", std::lround(opening.MoonDays[index].AgeDays)},
                 {"phase_percent", std::lround(opening.MoonDays[index].PhasePercent)}};
  for (const almanac::PlanetDay& p : page.Planets)
    day[p.Name] = {{"v_arcmin", Rounded(p.VArcmin)},
                   {"d_arcmin", Rounded(p.DArcmin)},
                   {"mag", std::round(p.Magnitude * 100) / 100},
                   {"sha_deg", Rounded(p.ShaDeg)},
                   {"mer_pass", ClockJson(p.MerPassH)}};
  nlohmann::ordered_json stars = nlohmann::ordered_json::array();
  for (const almanac::StarDay& s : opening.Stars)
    stars.push_back({{"body", s.Name},
                     {"number", s.Number},
                     {"sha_deg", Rounded(s.ShaDeg)},
                     {"dec_deg", Rounded(s.DecDeg)},
                     {"mag", s.Magnitude}});
  // Adds the unnumbered star from the day's own list and drops the others, which have already come
  // from the opening. It has no "number" key.
  for (const almanac::StarDay& s : page.Stars)
    if (s.Number == 0)
      stars.push_back({{"body", s.Name},
                       {"sha_deg", Rounded(s.ShaDeg)},
                       {"dec_deg", Rounded(s.DecDeg)},
                       {"mag", s.Magnitude}});
  day["stars"] = stars;
  day["table"] = TableJson(opening, index);
  return day;
}

// One array of day objects, as the whole document would print, written a day
// at a time: each day indented one level inside the array.
void WritePagesJson(std::ostream& out, const almanac::DayRange& days) {
  // The brackets and commas are written by hand because no array is ever built. The separator goes
  // before each day and changes after the first: two days give "[", a new line, the first object,
  // a comma and new line, the second object, then "]". This leaves no comma after the last day.
  out << '[';
  const char* separator = "\n  ";
  pages::ForEachOpening(days, [&](const pages::Opening& opening) {
    for (const DailyPage& page : opening.Pages) {
      out << separator;
      WriteJson(out, PageJson(opening, page), 1);
      separator = ",\n  ";
    }
  });
  out << "\n]\n";
}

// Refuses arguments that daily pages would otherwise silently ignore, and resolves the range,
// before the output is begun. The format then picks one of four writers, which walk the same range
// of days.
void RunDailyPages(const AlmanacOptions& o) {
  if (!o.BodyName.empty() || !o.Time.empty() || !o.TimesPath.empty())
    throw UsageError("--day", "daily pages take no BODY, TIME or --times");
  if (o.Dut1) throw UsageError("--dut1", "daily pages are tabulated in UT1");
  if (o.DeltaT) throw UsageError("--delta-t", "daily pages take ΔT from the model");
  const almanac::DayRange days = DaysFor(o.Days);
  WriteOutput(o.Output.Path, [&](std::ostream& out) {
    switch (o.Output.Format) {
      case OutputFormat::Json:
        WritePagesJson(out, days);
        break;
      case OutputFormat::Csv:
        WritePagesCsv(out, days);
        break;
      case OutputFormat::Pdf:
        WritePagesPdf(out, days, o.Paper);
        break;
      // Text falls here; the command allows just the four formats, and the other three have cases
      // above.
      default:
        WritePagesText(out, days);
    }
  });
}

void RunBodyList(const AlmanacOptions& o) {
  if (!o.BodyName.empty() || !o.Time.empty() || !o.Days.empty() || !o.TimesPath.empty())
    throw UsageError("--bodies", "lists the names alone: give no BODY, TIME, --times or --day");
  if (o.Output.Format != OutputFormat::Text)
    throw UsageError("--format", "--bodies prints text, a name a line");
  // WriteBodyNames already takes a stream and nothing else, so it is passed as the writer itself.
  WriteOutput(o.Output.Path, WriteBodyNames);
}

}  // namespace

void AddAlmanacCommand(CLI::App& app) {
  CLI::App* cmd = AddCommand(
      app, "almanac", "GHA, Dec, SHA, SD, HP, v, d and magnitudes as the Nautical Almanac has them",
      {"sextaro-cli almanac Sun 2026-12-30T17:05:12Z",
       "sextaro-cli almanac \"Rigil Kent.\" \"2026-12-30 17:05\" --dut1 0.1 --format json",
       "sextaro-cli almanac Moon --times sights.txt --format csv",
       "sextaro-cli almanac --day 2026-01-01..2026-01-03 --format pdf -o january.pdf"},
      "TIME is UT: without --dut1 it is taken as UT1, as the almanac tabulates; with it, "
      "as UTC. The years 1900 to 2100.");
  // The parser fills these fields after this function has returned. The options are bound to them
  // by reference, so the lambdas' shared copies of the pointer are what keeps them alive.
  auto options = std::make_shared<AlmanacOptions>();
  cmd->add_option("BODY", options->BodyName,
                  "Sun, Moon, a planet, a navigational star or Aries (--bodies lists them)");
  cmd->add_option("TIME", options->Time, "2026-12-30T17:05:12Z or \"2026-12-30 17:05:12\"");
  AddInputOption(*cmd, "--times", options->TimesPath,
                 "A time a line (\"-\": standard input): BODY's place at each, a line each");
  // Dereferencing the result of ReadDecimal depends on the check attached below, which turns away
  // text that isn't a decimal number before this function runs.
  cmd->add_option_function<std::string>(
         "--dut1", [options](const std::string& text) { options->Dut1 = *ReadDecimal(text); },
         "UT1 - UTC in seconds, below 0.9 in size: TIME is then UTC")
      ->type_name("SECONDS")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // A decimal number only (no hexadecimal, exponent, nan or inf),
            // then the limit of DUT1.
            try {
              // Text that isn't a number becomes NaN, so the bounds check is the one place that
              // refuses it and gives the message. CheckDut1 therefore has to reject NaN as well as
              // values out of range.
              almanac::CheckDut1(ReadDecimal(text).value_or(std::nan("")));
            } catch (const almanac::TimeError& e) {
              return e.What;
            }
            // To CLI11 an empty string from a validator means the value is accepted; any other
            // text is the error shown.
            return std::string();
          },
          ""));
  // Works like --dut1: the validator goes first and makes the dereference valid. Giving the option
  // replaces the model's ΔT for every time in the run.
  cmd->add_option_function<std::string>(
         "--delta-t", [options](const std::string& text) { options->DeltaT = *ReadDecimal(text); },
         "TT - UT1 in seconds, -30 to 400, in place of the model's (past 2026 a prediction)")
      ->type_name("SECONDS")
      ->check(CLI::Validator(
          [](const std::string& text) {
            try {
              // As above, NaN stands for unreadable text and must fail CheckDeltaT.
              almanac::CheckDeltaT(ReadDecimal(text).value_or(std::nan("")));
            } catch (const almanac::TimeError& e) {
              return e.What;
            }
            return std::string();
          },
          ""));
  cmd->add_option("--day", options->Days, "Daily pages for DATE or DATE..DATE")
      ->type_name("DATE[..DATE]");
  cmd->add_flag("--bodies", options->ListBodies, "The names BODY may be, one a line");
  // The paper size is read by the PDF writer and has no effect on the other formats.
  AddPaperOption(*cmd, options->Paper);
  AddOutputOptions(*cmd, options->Output,
                   {OutputFormat::Text, OutputFormat::Json, OutputFormat::Csv, OutputFormat::Pdf});
  // The order settles which mode handles a mixed command line. --bodies and --day go first and are
  // entered even when other arguments are present, so that their own checks can name the conflict.
  // --times needs BODY too; without it control reaches the general usage error. What remains is
  // one body at one time.
  cmd->callback([options] {
    if (options->ListBodies) return RunBodyList(*options);
    if (!options->Days.empty()) return RunDailyPages(*options);
    if (!options->TimesPath.empty() && !options->BodyName.empty()) return RunTimes(*options);
    if (options->BodyName.empty() || options->Time.empty())
      throw UsageError("almanac", "give BODY and TIME, BODY --times FILE, or --day DATE[..DATE]");
    RunOnePlace(*options);
  });
}

}  // namespace sextaro::cli
