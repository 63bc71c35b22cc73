/*
 * Skips any byte-order mark and white space, then hands the log to the NMEA or the GPX reader.
 */
#include "gps/GpsLog.h"

#include "gps/GpxTrack.h"
#include "gps/NmeaLog.h"

namespace sextaro::gps {

GpsTrack ReadGpsLog(std::string_view text) {
  // A byte-order mark, as some Windows tools write before XML.
  std::string_view rest = text;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  const std::size_t first = rest.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) throw GpsError("the GPS log is empty");
  const char c = rest[first];
  // Each reader gets the whole text, so that its line numbers count from the file's start.
  if (c == '<') return ReadGpxTrack(text);
  if (c == '$' || c == '!' || c == '#') return ReadNmeaLog(text);
  throw GpsError("not a GPS log: neither NMEA 0183 sentences (\"$GPRMC,...\") nor a GPX file");
}

}  // namespace sextaro::gps
