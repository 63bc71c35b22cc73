// The GPX reader on files as loggers and plotters write them, and on files
// that are not GPX.
#include <gtest/gtest.h>

#include <string>

#include "almanac/Calendar.h"
#include "gps/GpsLog.h"
#include "gps/GpxTrack.h"

namespace sextaro::gps {
namespace {

const char* const kTrack = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="a logger" xmlns="http://www.topografix.com/GPX/1/1">
  <wpt lat="10" lon="10"><time>2026-12-30T20:00:00Z</time></wpt>
  <trk><name>log</name>
    <trkseg>
      <trkpt lat="41.1" lon="-70.25"><ele>2</ele><time>2026-12-30T22:00:01Z</time></trkpt>
      <trkpt lat="41.2" lon="-70.35"><time> 2026-12-30T22:00:00.000+00:00 </time></trkpt>
      <trkpt lat="41.3" lon="-70.45"></trkpt>
      <trkpt lat="91" lon="-70.45"><time>2026-12-30T22:00:02Z</time></trkpt>
    </trkseg>
    <trkseg><trkpt lat="41.4" lon="-70.55"><time>2026-12-30T22:00:03Z</time></trkpt></trkseg>
  </trk>
</gpx>
)";

TEST(GpxTrack, ReadsTheTrackPointsWithATimeInTimeOrder) {
  const GpsTrack track = ReadGpsLog(kTrack);
  ASSERT_EQ(track.Points.size(), 3u);
  EXPECT_DOUBLE_EQ(track.Points[0].At.LatDeg, 41.2);  // the earlier time first
  EXPECT_EQ(almanac::IsoText(track.Points[0].Time), "2026-12-30T22:00:00Z");
  EXPECT_DOUBLE_EQ(track.Points[2].At.LonDeg, -70.55);
  EXPECT_EQ(track.BadRecords, 2u);  // no time; a latitude of 91
  EXPECT_NE(track.FirstProblem.find("line 8: a <trkpt> without a <time>"), std::string::npos)
      << track.FirstProblem;
}

TEST(GpxTrack, RefusesWhatIsNotGpx) {
  const char* const cases[] = {
      "<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\"></trkseg></trk></gpx>",  // not well-formed
      "<kml xmlns=\"http://www.opengis.net/kml/2.2\"/>",                     // another root
      "<gpx version=\"1.1\"><wpt lat=\"1\" lon=\"2\"/></gpx>",               // no track
      "GPRMC,220000.00,A",                                                   // neither kind
  };
  for (const char* text : cases) EXPECT_THROW(ReadGpsLog(text), GpsError) << text;
}

// An entity that names a file is not read: the point's time stays a text
// that is no time, and the file's contents go nowhere.
TEST(GpxTrack, ExpandsNoExternalEntity) {
  const char* const text = R"(<?xml version="1.0"?>
<!DOCTYPE gpx [<!ENTITY when SYSTEM "file:///etc/hostname">]>
<gpx version="1.1"><trk><trkseg>
  <trkpt lat="1" lon="2"><time>&when;</time></trkpt>
  <trkpt lat="1" lon="2"><time>2026-12-30T22:00:00Z</time></trkpt>
</trkseg></trk></gpx>)";
  const GpsTrack track = ReadGpxTrack(text);
  EXPECT_EQ(track.Points.size(), 1u);
  EXPECT_EQ(track.BadRecords, 1u);
}

}  // namespace
}  // namespace sextaro::gps
