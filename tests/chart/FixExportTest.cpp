// fix --format gpx|geojson|kml and fix --nmea, run as a user runs them on
// three stars from the reference, and each output read back by a program
// or parser other than the one that wrote it.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/CliRun.h"
#include "tests/support/RunCommand.h"

namespace sextaro {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TestFolder;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A fix of three stars made by the reference, in a folder of its own.
class ThreeStars : public ::testing::Test {
 protected:
  // The reference script prints a sight log, which becomes s.toml, and the program's own JSON fix
  // of that log is what the other formats are compared with. The tests therefore check that the
  // outputs agree, not that the position is right. A failed ASSERT here keeps the test body from
  // running.
  void SetUp() override {
    const testing::CommandRun log = testing::RunCommand(std::string("/usr/bin/python3 ") +
                                                        SEXTARO_SIGHT_LOG_SCRIPT + " three-stars");
    ASSERT_EQ(log.Status, 0);
    // The temporary stream is closed at the end of the statement, so the log is on disk before the
    // program opens it.
    std::ofstream(folder / "s.toml") << log.Out;
    const CliRun fix = RunCli("fix s.toml --format json", folder.Path());
    ASSERT_EQ(fix.Status, 0) << fix.Err;
    fixJson = nlohmann::json::parse(fix.Out)["fix"];
  }
  double FixLat() const { return fixJson["lat_deg"].get<double>(); }
  double FixLon() const { return fixJson["lon_deg"].get<double>(); }
  TestFolder folder{"fix-export"};
  nlohmann::json fixJson;
};

// Only the status counts here; what the command prints is thrown away.
int Shell(const std::string& command) {
  return testing::RunCommand(command + " >/dev/null 2>&1").Status;
}

TEST_F(ThreeStars, GpxIsWellFormedAndReadByGpsbabel) {
  const CliRun run = RunCli("fix s.toml -o fix.gpx", folder.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::string gpx = (folder / "fix.gpx").string();
  EXPECT_EQ(Shell("xmllint --noout '" + gpx + "'"), 0);
  // Against the GPX 1.1 schema where a copy is on the machine (none is fetched).
  for (const char* schema : {"/usr/share/xml/gpx/gpx.xsd", "/usr/share/gpsbabel/gpx.xsd"}) {
    // Where neither path exists the schema check is passed over, and the test rests on
    // well-formedness and gpsbabel.
    if (std::filesystem::exists(schema)) {
      EXPECT_EQ(Shell(std::string("xmllint --noout --schema ") + schema + " '" + gpx + "'"), 0);
    }
  }
  const std::string text = testing::ReadFile(folder / "fix.gpx");
  // The longest text takes 42 characters (latitude up to 11, longitude up to 12, 19 around them)
  // and a closing zero, so 96 is ample.
  char wpt[96];
  std::snprintf(wpt, sizeof wpt, "<wpt lat=\"%.7f\" lon=\"%.7f\">", FixLat(), FixLon());
  EXPECT_TRUE(Has(text, wpt)) << text;
  EXPECT_TRUE(Has(text, "<name>Kochab 22:40Z</name>")) << text;
  // A second program reads it whole: the fix, the ellipse's ring and the
  // three lines as routes, the DR (one time, 22:40) as a track.
  const testing::CommandRun babel =
      testing::RunCommand("gpsbabel -i gpx -f '" + gpx + "' -o gpx -F - 2>&1");
  ASSERT_EQ(babel.Status, 0) << babel.Out;
  // Counts the places where the tag starts in gpsbabel's output; each search begins one character
  // after the last hit, so it ends when none is left.
  const auto count = [&](const std::string& tag) {
    std::size_t n = 0;
    for (std::size_t at = babel.Out.find(tag); at != std::string::npos;
         at = babel.Out.find(tag, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count("<wpt "), 1u);
  // One route for the ring and one for each of the three lines.
  EXPECT_EQ(count("<rte>"), 4u);
  // The ring has 73 points and each line two ends: 73 + 6 = 79.
  EXPECT_EQ(count("<rtept "), 73u + 3u * 2u);
  EXPECT_EQ(count("<trkpt "), 1u);
}

TEST_F(ThreeStars, GeoJsonIsLongitudeFirstAndKmlIsWellFormed) {
  ASSERT_EQ(RunCli("fix s.toml -o fix.geojson", folder.Path()).Status, 0);
  const nlohmann::json g = nlohmann::json::parse(testing::ReadFile(folder / "fix.geojson"));
  EXPECT_EQ(g["type"], "FeatureCollection");
  const auto& features = g["features"];
  // The fix, the ellipse, three lines and the DR make 6; the indexes used below rely on this count
  // and order.
  ASSERT_EQ(features.size(), 1u + 1u + 3u + 1u);
  EXPECT_EQ(features[0]["geometry"]["type"], "Point");
  // GeoJSON gives a position as longitude, then latitude, so index 0 is held against FixLon. The
  // tolerance of 1e-9 degree is about a tenth of a millimetre on the ground.
  EXPECT_NEAR(features[0]["geometry"]["coordinates"][0].get<double>(), FixLon(), 1e-9);
  EXPECT_NEAR(features[0]["geometry"]["coordinates"][1].get<double>(), FixLat(), 1e-9);
  EXPECT_EQ(features[1]["geometry"]["type"], "Polygon");
  for (std::size_t k = 2; k < 5; ++k) {
    EXPECT_EQ(features[k]["properties"]["kind"], "line_of_position");
    EXPECT_EQ(features[k]["geometry"]["coordinates"].size(), 2u);
  }

  ASSERT_EQ(RunCli("fix s.toml --format kml -o fix.kml", folder.Path()).Status, 0);
  EXPECT_EQ(Shell("xmllint --noout '" + (folder / "fix.kml").string() + "'"), 0);
  const std::string kml = testing::ReadFile(folder / "fix.kml");
  EXPECT_TRUE(Has(kml, "<kml xmlns=\"http://www.opengis.net/kml/2.2\">"));
  // The converted track is thrown away: a status of 0 is enough to show that gpsbabel could read
  // the KML.
  EXPECT_EQ(Shell("gpsbabel -i kml -f '" + (folder / "fix.kml").string() + "' -o gpx -F /dev/null"),
            0);
  // A format that contradicts the file name is a usage error, hence status 2, and the message
  // gives both.
  const CliRun clash = RunCli("fix s.toml --format gpx -o fix.kml", folder.Path());
  EXPECT_EQ(clash.Status, 2);
  EXPECT_TRUE(Has(clash.Err, "gpx does not match the name \"fix.kml\"")) << clash.Err;
}

// The test's own reading of a sentence: "$", the body, "*", the XOR of the
// body in hexadecimal, CR LF.
struct Sentence {
  bool Valid = false;
  std::vector<std::string> Fields;
};
// Takes a sentence apart without help from the program's code. A wrong frame returns early with
// Valid false and no fields; a wrong checksum also gives Valid false, but the fields are still
// filled.
Sentence ReadSentence(const std::string& line) {
  Sentence s;
  // Six characters is the shortest frame: "$", "*", two digits, CR and LF. Testing the size first
  // keeps the subtractions below from wrapping round.
  if (line.size() < 6 || line[0] != '$' || line.substr(line.size() - 2) != "\r\n") return s;
  const std::size_t star = line.size() - 5;
  if (line[star] != '*') return s;
  unsigned sum = 0;
  // The sum leaves out both "$" and "*". The cast keeps a byte above 127 from being sign-extended
  // into the higher bits.
  for (std::size_t k = 1; k < star; ++k) sum ^= static_cast<unsigned char>(line[k]);
  s.Valid = std::stoul(line.substr(star + 1, 2), nullptr, 16) == sum;
  std::string field;
  // The loop runs up to and including the star, so the last field is stored too. Two commas in a
  // row give an empty field, which keeps the later fields in their places.
  for (std::size_t k = 1; k <= star; ++k) {
    if (k == star || line[k] == ',') {
      s.Fields.push_back(field);
      field.clear();
    } else {
      field += line[k];
    }
  }
  return s;
}

// Turns degrees and minutes run together into signed degrees: "07015.0" with "W" is 70 + 15 / 60,
// so -70.25.
double DegreesOf(const std::string& ddmm, const std::string& side) {
  const double v = std::stod(ddmm);
  const double deg = std::floor(v / 100) + (v - std::floor(v / 100) * 100) / 60;
  return side == "S" || side == "W" ? -deg : deg;
}

// The seven fields are the address, latitude and side, longitude and side, time, and status. The
// ASSERTs come first because the fields are then read by index.
void ExpectFixSentence(const std::string& text, double lat, double lon) {
  const Sentence s = ReadSentence(text);
  ASSERT_TRUE(s.Valid) << text;
  ASSERT_EQ(s.Fields.size(), 7u) << text;
  EXPECT_EQ(s.Fields[0], "SXGLL");
  // One ten-thousandth of a minute of arc, about 0.2 m.
  EXPECT_NEAR(DegreesOf(s.Fields[1], s.Fields[2]), lat, 0.0001 / 60);
  EXPECT_NEAR(DegreesOf(s.Fields[3], s.Fields[4]), lon, 0.0001 / 60);
  EXPECT_EQ(s.Fields[5], "224000.00");
  EXPECT_EQ(s.Fields[6], "A");
}

TEST_F(ThreeStars, NmeaGoesToStandardOutputOrAsAUdpDatagram) {
  const CliRun run = RunCli("fix s.toml --nmea", folder.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  ExpectFixSentence(run.Out, FixLat(), FixLon());

  // The socket is bound before the program runs, because a datagram sent to a port nobody holds is
  // lost.
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  socklen_t size = sizeof a;
  // The port was left at 0, so bind took a free one; getsockname reads back which, for --udp
  // below.
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  const CliRun sent =
      RunCli("fix s.toml --nmea --udp " + std::to_string(ntohs(a.sin_port)), folder.Path());
  EXPECT_EQ(sent.Status, 0) << sent.Err;
  EXPECT_EQ(sent.Out, "");
  pollfd p{fd, POLLIN, 0};
  // Waits at most 5 seconds; without this a datagram that does not come would leave recv blocked.
  ASSERT_EQ(poll(&p, 1, 5000), 1);
  char datagram[256];
  const ssize_t n = recv(fd, datagram, sizeof datagram, 0);
  close(fd);
  ASSERT_GT(n, 0);
  // The received bytes have no closing zero, so the string is built from their count.
  ExpectFixSentence(std::string(datagram, static_cast<std::size_t>(n)), FixLat(), FixLon());

  // In turn: --nmea with another format, --udp without --nmea, port 0, and --udp together with a
  // file.
  for (const char* bad : {"--nmea --format json", "--udp 10110", "--nmea --udp host:0",
                          "--nmea --udp 10110 -o fix.nmea"}) {
    const CliRun refused = RunCli(std::string("fix s.toml ") + bad, folder.Path());
    EXPECT_EQ(refused.Status, 2) << bad;
    EXPECT_EQ(std::count(refused.Err.begin(), refused.Err.end(), '\n'), 1) << refused.Err;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "fix.nmea"));

  // Lines that make no fix send nothing.
  const testing::CommandRun weak = testing::RunCommand(
      std::string("/usr/bin/python3 ") + SEXTARO_SIGHT_LOG_SCRIPT + " capella-low-sun");
  std::ofstream(folder / "weak.toml") << weak.Out;
  const CliRun none = RunCli("fix weak.toml --nmea -o fix.nmea", folder.Path());
  // The command line is in order but gives no result, so the status is 1 and not 2.
  EXPECT_EQ(none.Status, 1);
  EXPECT_EQ(none.Err, "sextaro-cli: no fix to send: the lines make none\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "fix.nmea"));
}

}  // namespace
}  // namespace sextaro
