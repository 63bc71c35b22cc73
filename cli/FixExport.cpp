/*
 * Hands a worked fix to chart software by two separate routes. WriteChart works out each line's
 * azimuth, gathers the features once and passes them to one of three writers. The NMEA route runs
 * in two stages: AddNmeaOptions ties the command-line options to a request that is filled during
 * parsing, and SendNmea later reads that request together with the finished fix.
 */
#include "cli/FixExport.h"

#include <vector>

#include "chart/ChartFeatures.h"
#include "chart/GeoJson.h"
#include "chart/GpxWriter.h"
#include "chart/KmlWriter.h"
#include "chart/NmeaFix.h"
#include "cli/JsonWriter.h"
#include "cli/Output.h"
#include "cli/Run.h"
#include "cli/UdpDatagrams.h"
#include "fix/DeadReckoning.h"
#include "fix/Intercept.h"

namespace sextaro::cli {

bool IsChartFormat(OutputFormat format) {
  return format == OutputFormat::Gpx || format == OutputFormat::GeoJson ||
         format == OutputFormat::Kml;
}

void WriteChart(std::ostream& out, OutputFormat format, const sightlog::SightLog& log,
                const fix::WorkedLog& working) {
  // A line for each of the fix's lines (a run of shots is one), its azimuth
  // from the DR it was fixed along.
  std::vector<chart::ChartSight> sights;
  for (const fix::FixLine& line : working.Lines) {
    const fix::LineSight& s = line.Sight;
    const fix::Intercept i =
        fix::InterceptAt(fix::DeadReckon(working.FixTrack, s.Time), s.GhaDeg, s.DecDeg, s.HoDeg);
    // A run goes under the name of its first shot's body, while the time and azimuth come from the
    // run's single line.
    sights.push_back({log.Sights[line.FirstSight].Body.Name, s.Time, i.ZnDeg});
  }
  const chart::ChartFeatures features = chart::FeaturesOf(working.Plot, working.Result, sights);
  // A format outside these three matches no test and writes nothing, so IsChartFormat has to hold
  // before the call.
  if (format == OutputFormat::Gpx) chart::WriteGpx(out, features);
  if (format == OutputFormat::Kml) chart::WriteKml(out, features);
  if (format == OutputFormat::GeoJson) WriteJsonDocument(out, chart::GeoJsonOf(features));
}

void AddNmeaOptions(CLI::App& cmd, NmeaRequest& request, CLI::Option* format) {
  CLI::Option* nmea =
      cmd.add_flag("--nmea", request.Wanted,
                   "Write the fix as an NMEA 0183 GLL sentence (talker SX) for a chart plotter")
          ->excludes(format);
  // The callback keeps a reference to the request, which must therefore outlive the parse.
  cmd.add_option_function<std::string>(
         "--udp",
         [&request](const std::string& text) {
           try {
             // ByUdp is set only once the address has been read, so a refused one leaves it false.
             request.To = gps::ReadHostPort(text, kUdpDefault);
             request.ByUdp = true;
           } catch (const gps::GpsError& e) {
             throw CLI::ValidationError("--udp", e.what());
           }
         },
         "Send the --nmea sentence as a UDP datagram to [HOST:]PORT (host 127.0.0.1 by "
         "default)")
      ->type_name("HOST:PORT")
      ->needs(nmea);
}

void SendNmea(const NmeaRequest& request, const std::string& outputPath, const fix::Fix& result) {
  if (!result.HasFix()) throw PartlyFailed("no fix to send: the lines make none");
  const std::vector<std::string> sentences = {chart::GllSentence(result.At, result.Time)};
  // With UDP the output path goes unused.
  if (request.ByUdp) {
    SendDatagrams(request.To, sentences);
    return;
  }
  WriteOutput(outputPath, [&](std::ostream& out) {
    for (const std::string& s : sentences) out << s;
  });
}

}  // namespace sextaro::cli
