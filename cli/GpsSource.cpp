/*
 * Connects the GPS options of the command line to the GPS readers, for the commands that take a
 * position from gpsd or from a recorded track. An empty LogPath selects gpsd throughout. The
 * readers' gps::GpsError is caught here and thrown again as an error that names the option or the
 * input at fault, so callers need not handle it.
 */
#include "cli/GpsSource.h"

#include "cli/InputFile.h"
#include "cli/Options.h"
#include "cli/Run.h"
#include "gps/GpsLog.h"

namespace sextaro::cli {

// The options write into `source` by reference, so it must live until the command line has been
// parsed.
void AddGpsSourceOptions(CLI::App& cmd, GpsSource& source) {
  CLI::Option* gpsd = cmd.add_option_function<std::string>(
                             "--gpsd",
                             [&source](const std::string& text) {
                               try {
                                 source.Gpsd = gps::ReadHostPort(text, gps::kGpsdDefault);
                               } catch (const gps::GpsError& e) {
                                 throw CLI::ValidationError("--gpsd", e.what());
                               }
                             },
                             "Where gpsd listens (default localhost:2947)")
                          ->type_name("HOST:PORT");
  // The log's exclusion below goes by this option's name, because the pointer is const and cannot
  // be passed to excludes itself.
  const CLI::Option* timeout = AddNumberOption(
      cmd, "--gps-timeout", [&source](double seconds) { source.TimeoutSeconds = seconds; }, 0.1,
      600, "Seconds to wait for gpsd's fix (default 10)", "SECONDS");
  AddInputOption(cmd, "--gps-log", source.LogPath,
                 "A recorded GPS track instead of gpsd: an NMEA 0183 log or a GPX file")
      ->excludes(gpsd)
      ->excludes(timeout->get_name());
}

// Needs a command that AddGpsSourceOptions has been called on, since CLI11's count throws for an
// option it does not know.
void RefuseUnusedGps(const CLI::App& cmd, bool used) {
  if (used) return;
  for (const char* name : {"--gpsd", "--gps-log", "--gps-timeout"})
    if (cmd.count(name)) throw UsageError(name, "needs --dr gpsd");
}

CLI::Option* AddDrOption(CLI::App& cmd, angles::Position& dr, bool& fromGps,
                         const std::string& help) {
  return cmd
      .add_option_function<std::string>(
          "--dr",
          [&dr, &fromGps](const std::string& text) {
            // Only the exact word "gpsd" selects the GPS. `dr` is then left as it was, so the
            // caller has to test `fromGps` before using it.
            fromGps = text == "gpsd";
            if (fromGps) return;
            try {
              dr = angles::ParsePosition(text);
            } catch (const angles::AngleTextError& e) {
              throw CLI::ValidationError("--dr", e.what());
            }
          },
          help)
      ->type_name("POSITION|gpsd");
}

gps::GpsTrack ReadGpsLogFile(const std::string& path) {
  const InputText input = ReadInput(path);
  try {
    return gps::ReadGpsLog(input.Text);
  } catch (const gps::GpsError& e) {
    throw UsageError(input.Name, e.what());
  }
}

// One bad record gives "1 bad record skipped (...)"; three give "3 bad records skipped (first
// ...)", as only the first problem is quoted.
void WarnSkippedRecords(const gps::GpsTrack& track, const std::string& path) {
  const std::size_t skipped = track.BadRecords;
  if (skipped)
    PrintWarning((path == "-" ? std::string("standard input") : path) + ": " +
                 std::to_string(skipped) +
                 (skipped == 1 ? " bad record skipped (" : " bad records skipped (first ") +
                 track.FirstProblem + ")");
}

gps::GpsPoint ReadGpsdFix(const GpsSource& source) {
  try {
    return gps::GpsdFix(source.Gpsd, source.TimeoutSeconds);
  } catch (const gps::GpsError& e) {
    throw UsageError("--gpsd", e.what());
  }
}

// The track must hold at least one point, because the refusal quotes its first and last times.
fix::Position TrackPositionAt(const gps::GpsTrack& track, const std::string& path,
                              const almanac::Instant& when) {
  if (const auto p = gps::PositionAt(track.Points, when)) return *p;
  throw UsageError(
      path, "the GPS log has no position at " + almanac::IsoText(when) + " (it runs from " +
                almanac::IsoText(track.Points.front().Time) + " to " +
                almanac::IsoText(track.Points.back().Time) + ", and bridges no gap over " +
                std::to_string(static_cast<int>(gps::kLongestGapSeconds / 60)) + " minutes)");
}

// With gpsd `when` is not used, so the caller must go by the time in the returned point. With a
// log, the warning comes before the lookup and is given even if that fails.
gps::GpsPoint GpsDr(const GpsSource& source, const std::optional<almanac::Instant>& when) {
  if (source.LogPath.empty()) return ReadGpsdFix(source);
  const gps::GpsTrack track = ReadGpsLogFile(source.LogPath);
  WarnSkippedRecords(track, source.LogPath);
  if (!when) return track.Points.back();
  return {*when, TrackPositionAt(track, source.LogPath, *when)};
}

}  // namespace sextaro::cli
