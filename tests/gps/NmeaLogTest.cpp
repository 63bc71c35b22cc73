// The NMEA 0183 reader on sentences a receiver sends and on the faults of a
// log: every sentence framed by FramedSentence, so that a test of a bad
// checksum breaks only that.
#include <gtest/gtest.h>

#include <string>

#include "almanac/Calendar.h"
#include "gps/NmeaLog.h"
#include "gps/NmeaSentence.h"

namespace sextaro::gps {
namespace {

std::string Framed(const std::string& body) {
  return FramedSentence(body);
}

TEST(NmeaLog, ReadsRmcGgaAndGllOfAnyTalker) {
  const GpsTrack track =
      ReadNmeaLog(Framed("GPRMC,220000.00,A,4110.500,N,07015.250,W,6.5,235.0,301226,,,A") +
                  Framed("GNGGA,220001.00,4110.600,N,07015.350,W,1,08,0.9,10.0,M,-34.0,M,,") +
                  Framed("GLGLL,3330.000,S,15112.000,E,220002.00,A,A") +
                  Framed("GPGSV,3,1,11,03,03,111,00") + "\n# a comment\n\n");
  ASSERT_EQ(track.Points.size(), 3u);
  EXPECT_EQ(track.BadRecords, 0u);
  EXPECT_NEAR(track.Points[0].At.LatDeg, 41 + 10.5 / 60, 1e-9);
  EXPECT_NEAR(track.Points[0].At.LonDeg, -(70 + 15.25 / 60), 1e-9);
  EXPECT_EQ(almanac::IsoText(track.Points[1].Time), "2026-12-30T22:00:01Z");
  EXPECT_NEAR(track.Points[2].At.LatDeg, -33.5, 1e-9);
  EXPECT_NEAR(track.Points[2].At.LonDeg, 151.2, 1e-9);
}

// Each bad sentence is counted and skipped; the good ones around it stay.
TEST(NmeaLog, CountsAndSkipsBadSentences) {
  struct Case {
    std::string Line;
    std::string Problem;
  };
  const std::string good = "GPRMC,220000.00,A,4110.500,N,07015.250,W,6.5,235.0,301226,,,A";
  std::string wrongSum = Framed(good);
  wrongSum[wrongSum.size() - 3] = wrongSum[wrongSum.size() - 3] == '0' ? '1' : '0';
  const Case cases[] = {
      {wrongSum, "a wrong checksum"},
      {"$" + good + "\r\n", "no checksum"},
      {"GPRMC,1,2,3*00\r\n", "no \"$\""},
      {Framed("GPRMC,220000.00,A,4160.500,N,07015.250,W,6.5,235.0,301226,,,A"), "out of range"},
      {Framed("GPRMC,220000.00,A,4110.500,X,07015.250,W,6.5,235.0,301226,,,A"), "no N or S"},
      {Framed("GPRMC,220000.00,A,4110.500,N,07015.250,W,6.5,235.0,311126,,,A"), "no day"},
      {Framed("GPRMC,250000.00,A,4110.500,N,07015.250,W,6.5,235.0,301226,,,A"), "out of range"},
      {Framed("GPGGA,220003.00,41a0.600,N,07015.350,W,1,08,0.9,10.0,M,-34.0,M,,"), "not a number"},
  };
  for (const Case& c : cases) {
    const GpsTrack track =
        ReadNmeaLog(Framed(good) + c.Line + Framed("GPGLL,4110.000,N,07015.000,W,220010.00,A,A"));
    EXPECT_EQ(track.Points.size(), 2u) << c.Line;
    EXPECT_EQ(track.BadRecords, 1u) << c.Line;
    EXPECT_NE(track.FirstProblem.find("line 2: "), std::string::npos) << track.FirstProblem;
    EXPECT_NE(track.FirstProblem.find(c.Problem), std::string::npos) << track.FirstProblem;
  }
}

// Sentences that say the receiver has no fix are left out, not taken as
// positions and not counted as faults.
TEST(NmeaLog, LeavesOutSentencesWithoutAFix) {
  const GpsTrack track = ReadNmeaLog(
      Framed("GPRMC,220000.00,V,,,,,,,301226,,,N") + Framed("GPGGA,220000.00,,,,,0,00,,,M,,M,,") +
      Framed("GPGLL,4110.000,N,07015.000,W,220001.00,V,N") +
      Framed("GPRMC,220002.00,A,4110.000,N,07015.000,W,0,0,301226,,,N") +
      Framed("GPRMC,220003.00,A,4110.000,N,07015.000,W,0,0,301226,,,A"));
  ASSERT_EQ(track.Points.size(), 1u);
  EXPECT_EQ(track.VoidRecords, 4u);
  EXPECT_EQ(track.BadRecords, 0u);
}

// GGA and GLL take the RMC's date, the next day once the clock passes
// midnight, and those ahead of the first RMC take its date too.
TEST(NmeaLog, DatesTimesOfDayFromTheRmc) {
  const GpsTrack track =
      ReadNmeaLog(Framed("GPGGA,235958.00,4110.000,N,07015.000,W,1,08,0.9,10.0,M,-34.0,M,,") +
                  Framed("GPRMC,235959.00,A,4110.000,N,07015.000,W,0,0,311226,,,A") +
                  Framed("GPGGA,000001.00,4110.000,N,07015.000,W,1,08,0.9,10.0,M,-34.0,M,,"));
  ASSERT_EQ(track.Points.size(), 3u);
  EXPECT_EQ(almanac::IsoText(track.Points[0].Time), "2026-12-31T23:59:58Z");
  EXPECT_EQ(almanac::IsoText(track.Points[2].Time), "2027-01-01T00:00:01Z");
}

TEST(NmeaLog, RefusesALogWithoutAPositionOrADate) {
  EXPECT_THROW(ReadNmeaLog(Framed("GPGSV,3,1,11,03,03,111,00")), GpsError);
  EXPECT_THROW(ReadNmeaLog("$GPRMC,garbage*00\r\n"), GpsError);
  try {
    ReadNmeaLog(Framed("GPGGA,220000.00,4110.000,N,07015.000,W,1,08,0.9,10.0,M,-34.0,M,,"));
    FAIL() << "a GGA without an RMC has no date";
  } catch (const GpsError& e) {
    EXPECT_NE(std::string(e.what()).find("no RMC"), std::string::npos) << e.what();
  }
}

TEST(NmeaSentence, FramesWithTheXorChecksum) {
  // 0x31, the XOR of the body's bytes worked apart from this code.
  EXPECT_EQ(FramedSentence("GPGLL,4916.45,N,12311.12,W,225444,A"),
            "$GPGLL,4916.45,N,12311.12,W,225444,A*31\r\n");
  const SentenceFields split = SplitSentence("$GPGLL,4916.45,N,12311.12,W,225444,A*31");
  EXPECT_TRUE(split.Problem.empty());
  EXPECT_EQ(split.Fields.size(), 7u);
}

}  // namespace
}  // namespace sextaro::gps
