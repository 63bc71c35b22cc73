// sextaro-cli plan: when the day's sights can be taken at the DR, which
// bodies will be up in each twilight and which three (and which two) give the
// best fix, with a chart of that sky.
#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "almanac/Calendar.h"
#include "almanac/Time.h"
#include "angles/AngleWriter.h"
#include "cli/Commands.h"
#include "cli/GpsSource.h"
#include "cli/JsonWriter.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/PictureModule.h"
#include "cli/Run.h"
#include "cli/WrapWords.h"
#include "fix/DeadReckoning.h"
#include "plan/ChoiceText.h"
#include "plan/DayEvents.h"
#include "plan/PoleTrack.h"
#include "plan/TwilightPlan.h"
#include "plan/ZoneTime.h"
#include "render/SkyChart.h"

namespace sextaro::cli {

using angles::AngleKind;
using angles::Position;

namespace {

// What the command line asked for, filled in while it is parsed and read by Run. SpeedKn is
// optional because 0 knots is a valid speed and must differ from no --speed; CourseDeg cannot show
// that difference, since 0 is a valid course, so CourseGiven does.
struct PlanRequest {
  Position Dr;
  bool DrFromGps = false;  // --dr gpsd
  GpsSource Gps;
  almanac::CalendarTime Date;
  long double CourseDeg = 0;
  std::optional<double> SpeedKn;
  bool CourseGiven = false;  // --course was on the command line
  std::vector<plan::Twilight> Twilights = {plan::Twilight::Morning, plan::Twilight::Evening};
  OutputOptions Output;
  std::string Plot;
};

// The computed day, from which the text, the JSON and the chart are all made, so that the three
// agree.
struct Plan {
  fix::Track Track;
  plan::DayEvents Events;
  std::vector<plan::TwilightPlan> Twilights;
};

// A pole has a latitude only.
std::string PositionText(const fix::Position& p) {
  // Every meridian meets at a pole, so the pole's name takes the place of the longitude; the sign
  // of the latitude says which pole.
  if (std::fabs(p.LatDeg) >= 90) {
    return angles::LatText(p.LatDeg) + ", " +
           plan::PoleName(p.LatDeg > 0 ? plan::Pole::North : plan::Pole::South);
  }
  return angles::LatText(p.LatDeg) + " " + angles::LonText(p.LonDeg);
}

// The dates whose plan stays within the years the program takes.
bool DateInRange(const almanac::CalendarTime& d) {
  // Only the two end days are turned away here: a plan for either would need times from a day
  // beyond the almanac's years.
  const bool first = d.Year == almanac::kFirstYear && d.Month == 1 && d.Day == 1;
  const bool last = d.Year == almanac::kLastYear && d.Month == 12 && d.Day == 31;
  return !first && !last;
}

// The steps depend on each other: the position gives the zone, the zone gives the instant of
// midnight, and that instant starts the track from which the events and then the twilights are
// found. The result is returned only if the run stays clear of a pole.
Plan MakePlan(const PlanRequest& request) {
  Plan plan;
  const fix::Position dr{static_cast<double>(request.Dr.LatDeg),
                         static_cast<double>(request.Dr.LonDeg)};
  // The time stays blank for now, because it depends on the zone worked out from this position.
  // Without --speed the DR stands still.
  plan.Track = {dr, {}, static_cast<double>(request.CourseDeg), request.SpeedKn.value_or(0)};
  // A pole keeps UT, so its zone is 0. Elsewhere longitude 070 15W is -70.25, and -70.25 / 15 =
  // -4.68 rounds to zone -5 (ZD +5), so the day starts at 05:00 UT.
  const int zone = plan::PoleOf(plan.Track) != plan::Pole::None ? 0 : plan::ZoneOf(dr.LonDeg);
  const almanac::Instant start = plan::ZoneMidnight(request.Date, zone);
  plan.Track.Time = start;
  // The span searched is wider than the day by kTwilightReachH at both ends, because a twilight of
  // this date may lie before its midnight or after the next one, and the DR is needed there too.
  if (const auto hours =
          plan::HoursToPole(plan.Track, -plan::kTwilightReachH, 24 + plan::kTwilightReachH)) {
    // Later takes seconds, so a pole 2.5 hours into the run is named at start + 9000 s. Exactly 0
    // means the DR itself is the pole, which gets its own wording.
    const std::string where = *hours == 0
                                  ? "starts at a pole, where a course has no meaning"
                                  : "reaches a pole at " +
                                        plan::MinuteText(almanac::Later(start, *hours * 3600)) +
                                        " UT, where a rhumb line ends";
    throw UsageError("--course",
                     "the DR run " + where + "; plan at the pole without --course and --speed");
  }
  plan.Events = plan::FindDayEvents(plan.Track, start, zone);
  // The order of the request is kept, and with it the order of the twilights in the text and of
  // the charts in the picture.
  for (const plan::Twilight which : request.Twilights) {
    plan.Twilights.push_back(plan::PlanTwilight(plan.Track, plan.Events, which));
  }
  return plan;
}

// Why an event is missing, from what its body does all day.
std::string Missing(const plan::RiseAndSet& pair, const char* body, const char* level) {
  // For civil twilight with the Sun at AllDay::Above this gives "none: the Sun stays above -6° all
  // day". AllDay::No leaves the switch for the plain wording: the body does cross the level, but
  // this event does not fall within the day, as can happen with a moonrise.
  switch (pair.Stays) {
    case plan::AllDay::Above:
      return std::string("none: the ") + body + " stays above " + level + " all day";
    case plan::AllDay::Below:
      return std::string("none: the ") + body + " stays below " + level + " all day";
    case plan::AllDay::No:
      break;
  }
  return "none this day";
}

// One event line: name, UT, zone time and zone description (UT alone at a
// pole), or why there is none.
void EventLine(std::ostream& out, const Plan& plan, const char* name,
               const std::optional<almanac::Instant>& when, const std::string& missing,
               const std::string& extra = "") {
  // Two blanks, a name padded to 15 and the closing null take 18 of the 20 bytes; snprintf cuts a
  // name longer than 17 bytes.
  char label[20];
  std::snprintf(label, sizeof label, "  %-15s", name);
  out << label;
  if (!when) {
    out << missing << '\n';
    return;
  }
  // The pole has no zone time, so the line ends after UT, matching the shorter header WriteEvents
  // prints there.
  if (plan::PoleOf(plan.Track) != plan::Pole::None) {
    out << plan::MinuteText(*when) << extra << '\n';
    return;
  }
  // The zone is taken where the DR is at this event, not at midnight: a run can cross into another
  // zone during the day, and the ZD column then changes from line to line.
  const int zone = plan::ZoneAt(plan.Track, *when);
  char zd[8];
  std::snprintf(zd, sizeof zd, "%4s", plan::ZoneDescriptionText(zone).c_str());
  out << plan::MinuteText(*when) << "   " << plan::MinuteText(*when, zone) << "  " << zd << extra
      << '\n';
}

// "Best three: Kochab, Venus, Jupiter" and, under the names, the figures
// they were chosen by ("Zn 12°, ...", "Hc 26° to 55°, ...") one a line,
// within 80 columns.
void WriteReason(std::ostream& out, const std::string& label, const plan::Choice& choice) {
  const plan::ChoiceReason reason = plan::ReasonOf(choice);
  out << label << reason.Summary << '\n';
  // The figures line up under the names. Both labels WriteTwilight passes are 14 characters long,
  // which leaves 66 columns for the figures; a longer label narrows them.
  const std::string indent(label.size(), ' ');
  for (const std::string& figures : reason.Figures) {
    for (const std::string& line : WrapWords(figures, 80 - indent.size()))
      out << indent << line << '\n';
  }
}

// A paragraph within 80 columns from `indent`, its lines after the first
// `hanging` further in.
void WriteIndented(std::ostream& out, const std::string& text, const std::string& indent,
                   const std::string& hanging) {
  // The width allows for the hanging indent on every line, the first included, so one wrap serves
  // them all. A note with indent 2 and hanging 1 is broken at 77 columns.
  const std::vector<std::string> lines = WrapWords(text, 80 - indent.size() - hanging.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    out << indent << (i == 0 ? "" : hanging) << lines[i] << '\n';
}

// "Morning", "Evening"
std::string TitleName(plan::Twilight which) {
  std::string name = plan::TwilightName(which);
  // Works only for a name that starts with a lowercase ASCII letter: 'm' - 'a' + 'A' is 'M'.
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

// The date and the DR, the zone kept (or why there is none at a pole) and
// the run.
void WriteHeading(std::ostream& out, const PlanRequest& request, const Plan& plan) {
  // The date and the presence of a run come from the request, but the position must come from the
  // plan: with --dr gpsd the request passed in does not hold the GPS position.
  out << "Plan for " << almanac::DateText(request.Date) << " at DR " << PositionText(plan.Track.At);
  if (plan::PoleOf(plan.Track) != plan::Pole::None) {
    out << " (00:00 UT)\nNo zone time at the pole: all times are UT. Every way is "
        << (plan.Track.At.LatDeg > 0 ? "south" : "north")
        << " there: Zn are\nreckoned as just off the pole on the meridian "
        << angles::LonText(plan.Track.At.LonDeg) << ".";
  } else {
    out << " (00:00 zone time, ZD " << plan::ZoneDescriptionText(plan.Events.Zone) << ")";
  }
  // Speed alone decides, since Run has refused a speed without a course and a course without a
  // speed.
  if (request.SpeedKn) {
    char run[48];
    // The course is padded to three digits, so 5 prints as 005°. With the speed held to 60 by its
    // option, the text fits the 48 bytes.
    std::snprintf(run, sizeof run, "\nThe DR run on course %03.0f°, speed %.1f kn",
                  plan.Track.CourseDeg, plan.Track.SpeedKn);
    out << run;
  }
  out << '\n';
}

// The Sun's lines follow the order of an ordinary day, from nautical dawn to nautical dusk, with
// the Moon's after them. Dawn and dusk are the Rise and Set of the Sun through -12° or -6° instead
// of the horizon. The reason for a missing event is built for each line but printed only where
// there is no time.
void WriteEvents(std::ostream& out, const Plan& plan) {
  const plan::DayEvents& e = plan.Events;
  const bool atPole = plan::PoleOf(plan.Track) != plan::Pole::None;
  out << (atPole ? "\n  Event          UT\n"
                 : "\n  Event          UT                 Zone time           ZD\n");
  EventLine(out, plan, "Nautical dawn", e.Nautical.Rise, Missing(e.Nautical, "Sun", "-12°"));
  EventLine(out, plan, "Civil dawn", e.Civil.Rise, Missing(e.Civil, "Sun", "-6°"));
  EventLine(out, plan, "Sunrise", e.Sun.Rise, Missing(e.Sun, "Sun", "the horizon"));
  // The Sun's height at noon is passed as the extra text, which EventLine drops when there is no
  // noon.
  EventLine(out, plan, "Noon", e.Noon, atPole ? "none at the pole" : "none this day",
            "   Sun Hc " + angles::DegMinText(e.NoonHcDeg));
  EventLine(out, plan, "Sunset", e.Sun.Set, Missing(e.Sun, "Sun", "the horizon"));
  EventLine(out, plan, "Civil dusk", e.Civil.Set, Missing(e.Civil, "Sun", "-6°"));
  EventLine(out, plan, "Nautical dusk", e.Nautical.Set, Missing(e.Nautical, "Sun", "-12°"));
  EventLine(out, plan, "Moonrise", e.Moon.Rise, Missing(e.Moon, "Moon", "the horizon"));
  EventLine(out, plan, "Moonset", e.Moon.Set, Missing(e.Moon, "Moon", "the horizon"));
}

// A twilight's time and DR, how the time was taken, the bodies up and the
// choice of them; or why there is no such twilight.
void WriteTwilight(std::ostream& out, const Plan& plan, const plan::TwilightPlan& t) {
  const std::string name = TitleName(t.Which);
  out << '\n';
  // Without a time there is no DR, list of bodies or choice to show; the note stands alone as the
  // explanation.
  if (!t.Time) {
    WriteIndented(out, name + " twilight: " + t.Note, "", "  ");
    return;
  }
  out << name << " twilight: " << plan::MinuteText(*t.Time) << " UT, ";
  // As in EventLine, zone time is left out at a pole and otherwise uses the zone the DR has
  // reached by this twilight.
  if (plan::PoleOf(plan.Track) == plan::Pole::None) {
    out << almanac::ClockText(plan::ZoneTimeOf(*t.Time, plan::ZoneAt(plan.Track, *t.Time)))
        << " zone time, ";
  }
  out << "DR " << PositionText(t.Dr) << '\n';
  // When there is a time, a note is a remark on it and so goes in brackets below the heading.
  if (!t.Note.empty()) WriteIndented(out, "(" + t.Note + ")", "  ", " ");
  out << "  Body               Hc        Zn     Mag\n";
  for (const plan::SkyBody& b : t.Bodies) {
    char line[80];
    std::snprintf(line, sizeof line, "  %-16s %9s  %5.1f°  %5s\n", b.Name.c_str(),
                  angles::DegMinText(b.HcDeg).c_str(), b.ZnDeg, plan::MagnitudeText(b.Mag).c_str());
    out << line;
  }
  WriteReason(out, "  Best three: ", t.Three);
  WriteReason(out, "  Best pair:  ", t.Pair);
}

// The parts come in a fixed order; each twilight starts with a blank line of its own, so any
// number of them can follow the events.
void WriteText(std::ostream& out, const PlanRequest& request, const Plan& plan) {
  WriteHeading(out, request, plan);
  WriteEvents(out, plan);
  for (const plan::TwilightPlan& t : plan.Twilights) WriteTwilight(out, plan, t);
}

// Starting from an array makes an empty choice come out as [] and not null.
nlohmann::json Names(const plan::Choice& choice) {
  nlohmann::json names = nlohmann::json::array();
  for (const plan::SkyBody& b : choice.Bodies) names.push_back(b.Name);
  return names;
}

// A reader can count on kind, bodies, best_three and best_pair in every twilight. The time, the
// Sun's height and the two reasons appear only when the twilight takes place, and the note only
// when it has text.
nlohmann::json TwilightJson(const plan::TwilightPlan& t) {
  nlohmann::json twilight = nlohmann::json::object();
  nlohmann::json bodies = nlohmann::json::array();
  for (const plan::SkyBody& b : t.Bodies) {
    // nlohmann::json turns a braced list of pairs with string keys into an object, so each body
    // becomes one object in the array.
    bodies.push_back({{"name", b.Name}, {"hc_deg", b.HcDeg}, {"zn_deg", b.ZnDeg}, {"mag", b.Mag}});
  }
  if (t.Time) {
    twilight["time"] = almanac::IsoText(*t.Time);
    twilight["sun_hc_deg"] = t.SunHcDeg;
    twilight["best_three_reason"] = plan::ReasonText(t.Three);
    twilight["best_pair_reason"] = plan::ReasonText(t.Pair);
  }
  twilight["kind"] = plan::TwilightKindName(t.Kind);
  if (!t.Note.empty()) twilight["note"] = t.Note;
  twilight["bodies"] = bodies;
  twilight["best_three"] = Names(t.Three);
  twilight["best_pair"] = Names(t.Pair);
  return twilight;
}

// An event that does not happen has its key left out, unlike in the text, which says why it is
// missing. The keys are what scripts read, so renaming one breaks them.
void WriteJson(std::ostream& out, const Plan& plan) {
  const plan::DayEvents& e = plan.Events;
  nlohmann::json events = nlohmann::json::object();
  const auto put = [&](const char* key, const std::optional<almanac::Instant>& when) {
    // The test has to come first, because operator[] on a json object creates the key it is asked
    // for.
    if (when) events[key] = almanac::IsoText(*when);
  };
  put("sunrise", e.Sun.Rise);
  put("sunset", e.Sun.Set);
  put("civil_dawn", e.Civil.Rise);
  put("civil_dusk", e.Civil.Set);
  put("nautical_dawn", e.Nautical.Rise);
  put("nautical_dusk", e.Nautical.Set);
  put("moonrise", e.Moon.Rise);
  put("moonset", e.Moon.Set);
  put("noon", e.Noon);
  nlohmann::json doc = {{"events", events}};
  if (e.Noon) doc["noon_hc_deg"] = e.NoonHcDeg;
  // These two keys are present only at a pole, where zn_meridian_lon_deg tells which meridian the
  // azimuths are reckoned from.
  if (const plan::Pole pole = plan::PoleOf(plan.Track); pole != plan::Pole::None) {
    doc["pole"] = pole == plan::Pole::North ? "north" : "south";
    doc["zn_meridian_lon_deg"] = plan.Track.At.LonDeg;
  }
  // Each twilight sits at the top level under its own name, beside "events", so one that was not
  // asked for has no key at all.
  for (const plan::TwilightPlan& t : plan.Twilights)
    doc[plan::TwilightName(t.Which)] = TwilightJson(t);
  WriteJsonDocument(out, doc);
}

render::SkyChart ChartOf(const Plan& plan, const plan::TwilightPlan& t) {
  const std::string name = TitleName(t.Which);
  render::SkyChart chart;
  // A twilight that does not take place still gets a chart, with the note as subtitle and no
  // bodies, so the picture holds one chart for each twilight asked for.
  if (!t.Time) {
    chart.Title = name + " twilight";
    chart.Subtitle = t.Note;
    return chart;
  }
  const int zone = plan::ZoneAt(plan.Track, *t.Time);
  chart.Title = name + " twilight " + plan::MinuteText(*t.Time) + " UT";
  chart.Subtitle = "DR " + PositionText(t.Dr);
  if (plan::PoleOf(plan.Track) != plan::Pole::None) {
    chart.Subtitle += "   Zn as on the meridian " + angles::LonText(plan.Track.At.LonDeg);
  } else {
    chart.Subtitle += "   zone time " + almanac::ClockText(plan::ZoneTimeOf(*t.Time, zone)) +
                      " (ZD " + plan::ZoneDescriptionText(zone) + ")";
  }
  for (const plan::SkyBody& b : t.Bodies) {
    // Bodies are matched by name against the best three; the best pair is not marked on the chart.
    bool chosen = false;
    for (const plan::SkyBody& c : t.Three.Bodies) chosen = chosen || c.Name == b.Name;
    // The values are given by position, so their order must follow the fields of the chart's body
    // type.
    chart.Bodies.push_back(
        {b.Name, b.HcDeg, b.ZnDeg, b.Mag, b.Kind == almanac::BodyKind::Planet, chosen});
  }
  return chart;
}

// One chart per twilight, side by side.
std::unique_ptr<OutputFile> DrawPlot(const std::string& path, const Plan& plan) {
  std::vector<render::SkyChart> charts;
  for (const plan::TwilightPlan& t : plan.Twilights) charts.push_back(ChartOf(plan, t));
  // The picture module is loaded by the first call to Pictures(), so a run without --plot does not
  // need it. Capturing by reference is sound because DrawPicture calls the lambda before it
  // returns.
  return DrawPicture(path, [&](std::ostream& out, render::SurfaceKind kind) {
    Pictures().SkyCharts(out, kind, charts);
  });
}

// The cheap checks of the request come first, then the GPS, the computation and the drawing, and
// the output last. A refusal in the earlier steps therefore comes before any output file is
// opened.
void Run(const PlanRequest& request) {
  // Course and speed make a run only together. This is checked here and not by the options, as
  // each of them sees just its own text.
  if (request.SpeedKn && !request.CourseGiven) throw UsageError("--speed", "needs --course");
  if (request.CourseGiven && !request.SpeedKn) throw UsageError("--course", "needs --speed");
  if (!DateInRange(request.Date)) {
    throw UsageError("--date",
                     "a plan reaches into the days on either side of its date: "
                     "take a date from 1900-01-02 to 2100-12-30");
  }
  // The request is const, so the GPS position goes into a copy; the date, run and twilights stay
  // as asked.
  PlanRequest atGps = request;
  if (request.DrFromGps) {
    const fix::Position gps = GpsDr(request.Gps, std::nullopt).At;
    atGps.Dr = {gps.LatDeg, gps.LonDeg};
  }
  const Plan plan = MakePlan(atGps);
  // The chart is finished in its temporary file before the text is begun, and must live until
  // WriteOutput has committed it. Without --plot the pointer is null and WriteOutput passes over
  // it.
  std::unique_ptr<OutputFile> chart;
  if (!request.Plot.empty()) chart = DrawPlot(request.Plot, plan);
  WriteOutput(request.Output.Path, chart.get(), [&](std::ostream& out) {
    if (request.Output.Format == OutputFormat::Json) {
      WriteJson(out, plan);
    } else {
      WriteText(out, request, plan);
    }
  });
}

}  // namespace

void AddPlanCommand(CLI::App& app) {
  CLI::App* cmd = AddCommand(
      app, "plan",
      "Twilight and sunrise times at the DR, the stars to shoot and a chart of the sky",
      {"sextaro-cli plan --dr \"41 10N 070 15W\" --date 2026-12-30",
       "sextaro-cli plan --dr \"41 10N 070 15W\" --date 2026-12-30 --course 235 \\\n"
       "      --speed 6.5 --twilight evening --plot evening.png"},
      "The DR is the position at 00:00 zone time of the date; with --course and --speed it "
      "is run along the rhumb line through the day. Times are UT and the DR's zone time "
      "(zone = longitude / 15, rounded; ZD is its negative, as navigators write it).");
  // Parsing happens after this function has returned, and several options hold references into the
  // request. The callbacks share its ownership, which keeps those references valid.
  auto request = std::make_shared<PlanRequest>();
  AddDrOption(*cmd, request->Dr, request->DrFromGps,
              "The DR position at 00:00 zone time, or gpsd for the GPS's "
              "position now (gpsd's, or the last of --gps-log)")
      ->required();
  AddGpsSourceOptions(*cmd, request->Gps);
  cmd->add_option_function<std::string>(
         "--date",
         [request](const std::string& text) {
           // A date that cannot be read becomes CLI11's own validation error, so it is reported as
           // a usage error while the command line is read.
           try {
             request->Date = almanac::ParseDate(text);
           } catch (const almanac::TimeError& e) {
             throw CLI::ValidationError("--date", e.What);
           }
         },
         "The date, as 2026-12-30")
      ->type_name("DATE")
      ->required();
  AddAngleOption(*cmd, "--course", request->CourseDeg, AngleKind::Direction,
                 "True course, degrees");
  // The value comes through a function so that SpeedKn stays empty unless the option is given; 0
  // and 60 are both accepted.
  AddNumberOption(
      *cmd, "--speed", [request](double knots) { request->SpeedKn = knots; }, 0, 60, "Speed, knots",
      "KNOTS");
  // "both" repeats the default of PlanRequest::Twilights, so the two must change together.
  // AddWordOption keeps a copy of the list, so this local one may go out of scope.
  const OptionWords<std::vector<plan::Twilight>> twilights = {
      {"morning", {plan::Twilight::Morning}},
      {"evening", {plan::Twilight::Evening}},
      {"both", {plan::Twilight::Morning, plan::Twilight::Evening}}};
  AddWordOption(*cmd, "--twilight", request->Twilights, twilights, "Which twilight (default both)");
  // Text comes first and is therefore the default.
  AddOutputOptions(*cmd, request->Output, {OutputFormat::Text, OutputFormat::Json});
  AddPlotOption(*cmd, request->Plot, "The sky chart of each twilight (.pdf, .svg, .png)");
  // Runs once the options have been read and the output checks of AddOutputOptions have passed.
  // CourseGiven has to be set before Run, which tests it.
  cmd->callback([request, cmd] {
    request->CourseGiven = cmd->count("--course") > 0;
    RefuseUnusedGps(*cmd, request->DrFromGps);
    Run(*request);
  });
}

}  // namespace sextaro::cli
