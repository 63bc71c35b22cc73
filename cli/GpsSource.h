// Where a command's GPS positions come from: gpsd (--gpsd HOST:PORT,
// localhost:2947 by default, read within --gps-timeout) or a recorded track
// (--gps-log FILE, NMEA 0183 or GPX). What the GPS cannot give is a usage
// error naming the option; the records a log had to skip are said in one
// warning.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "almanac/Time.h"
#include "angles/AngleReader.h"
#include "fix/DeadReckoning.h"
#include "gps/GpsTrack.h"
#include "gps/Gpsd.h"

namespace sextaro::cli {

// Seconds a command waits for gpsd's first fix unless told otherwise.
inline constexpr double kDefaultGpsTimeoutSeconds = 10;

struct GpsSource {
  gps::HostPort Gpsd = gps::kGpsdDefault;
  std::string LogPath;  // empty: gpsd
  double TimeoutSeconds = kDefaultGpsTimeoutSeconds;
};

// --gpsd, --gps-timeout and --gps-log (which excludes --gpsd).
void AddGpsSourceOptions(CLI::App& cmd, GpsSource& source);

// Refuses those options, once the command line is read, when nothing asks
// for the GPS (a fix or plan without --dr gpsd).
void RefuseUnusedGps(const CLI::App& cmd, bool used);

// --dr POSITION, or --dr gpsd (setting `fromGps`) for the GPS's position.
CLI::Option* AddDrOption(CLI::App& cmd, angles::Position& dr, bool& fromGps,
                         const std::string& help);

// The recorded track of --gps-log, read whole.
gps::GpsTrack ReadGpsLogFile(const std::string& path);

// The warning of the records a log had to skip (the count and the first
// one's fault); none when it skipped none.
void WarnSkippedRecords(const gps::GpsTrack& track, const std::string& path);

// The current fix from gpsd.
gps::GpsPoint ReadGpsdFix(const GpsSource& source);

// The position the GPS gives for the DR: gpsd's current fix with its time;
// or the log's position at `when` (with `when` as its time), its last
// position when no time is asked for.
gps::GpsPoint GpsDr(const GpsSource& source, const std::optional<almanac::Instant>& when);

// The log's position at `when`; refused in one line, naming the log's
// span, when the log does not cover it.
fix::Position TrackPositionAt(const gps::GpsTrack& track, const std::string& path,
                              const almanac::Instant& when);

}  // namespace sextaro::cli
