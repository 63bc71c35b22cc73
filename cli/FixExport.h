// The fix for a chart plotter: written as GPX, GeoJSON or KML (--format or
// -o's extension), or sent as an NMEA 0183 position (--nmea, to standard
// output, -o FILE, or --udp HOST:PORT).
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "cli/Options.h"
#include "fix/SightWork.h"
#include "gps/Gpsd.h"
#include "sightlog/SightLog.h"

namespace sextaro::cli {

// GPX, GeoJSON or KML.
bool IsChartFormat(OutputFormat format);

// The worked log in a chart format.
void WriteChart(std::ostream& out, OutputFormat format, const sightlog::SightLog& log,
                const fix::WorkedLog& working);

struct NmeaRequest {
  bool Wanted = false;  // --nmea
  bool ByUdp = false;   // --udp given
  gps::HostPort To;
};

// --nmea (which excludes `format`) and --udp [HOST:]PORT (which needs --nmea).
void AddNmeaOptions(CLI::App& cmd, NmeaRequest& request, CLI::Option* format);

// The fix's sentences, sent as `request` asks: over UDP, or written whole to
// `outputPath` (empty or "-": standard output). Throws PartlyFailed, with
// nothing sent, when there is no fix.
void SendNmea(const NmeaRequest& request, const std::string& outputPath, const fix::Fix& result);

}  // namespace sextaro::cli
