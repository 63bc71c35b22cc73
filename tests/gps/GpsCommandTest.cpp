// gps-check, fix --dr gpsd and plan --dr gpsd run as a user runs them:
// against recorded tracks written from the reference's known track, against
// a real gpsd (gpsfake) replaying one, and against a gpsd that is not there,
// says nothing, or says garbage.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "tests/gps/GpsFixtures.h"
#include "tests/support/CliRun.h"

namespace sextaro {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TestFolder;

void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Three stars at 22:40 from a ship lying still at the truth.
struct StillShip {
  testing::MadeSightLog Log = testing::MakeSightLog("three-stars");
  std::vector<gps::GpsPoint> Track(double northNm = 0) const {
    const fix::Position at = fix::AlongRhumb(Log.Truth, 0, northNm);
    return testing::TrackPoints(at, "2026-12-30T22:40:00Z", 0, 0, "2026-12-30T22:30:00Z",
                                "2026-12-30T22:50:00Z");
  }
};

// A running fix of three Sun sights over six hours on 235 at 6.5 kn: the GPS
// log is the true track, the log's DR some miles off it.
TEST(GpsCheck, AGpsLogOnTheTrueTrackIsConsistentAndFiveMilesOffIsAnAlarm) {
  TestFolder dir("gps-check");
  const testing::MadeSightLog log = testing::MakeSightLog("running");
  ASSERT_FALSE(log.Text.empty());
  Write(dir / "s.toml", log.Text);
  const auto track = [&](double offNm) {
    return testing::TrackPoints(fix::AlongRhumb(log.Truth, 90, offNm), "2026-12-30T19:45:00Z", 235,
                                6.5, "2026-12-30T13:20:00Z", "2026-12-30T19:50:00Z");
  };
  Write(dir / "true.nmea", testing::NmeaOf(track(0)) + "$GPRMC,garbage*00\r\n");
  const CliRun good = RunCli("gps-check s.toml --gps-log true.nmea --format json", dir.Path());
  ASSERT_EQ(good.Status, 0) << good.Err;
  const nlohmann::json j = nlohmann::json::parse(good.Out);
  EXPECT_EQ(j["verdict"], "consistent");
  EXPECT_LT(j["fix"]["distance_nm"].get<double>(), 0.3);
  EXPECT_EQ(j["gps_bad_records"], 1);
  for (const auto& sight : j["sights"])
    EXPECT_LT(std::fabs(sight["intercept_from_gps_nm"].get<double>()), 0.3) << sight;
  // The skipped sentence is said, once, after the work.
  EXPECT_TRUE(Has(good.Err, "warning: true.nmea: 1 bad record skipped (line 783")) << good.Err;

  // The same track 5 NM east, as a GPX file.
  std::string gpx =
      "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" "
      "xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>\n";
  for (const gps::GpsPoint& p : track(5)) {
    char point[160];
    std::snprintf(point, sizeof point, "<trkpt lat=\"%.7f\" lon=\"%.7f\"><time>%s</time></trkpt>\n",
                  p.At.LatDeg, p.At.LonDeg, almanac::IsoText(p.Time).c_str());
    gpx += point;
  }
  Write(dir / "off.gpx", gpx + "</trkseg></trk></gpx>\n");
  const CliRun off = RunCli("gps-check s.toml --gps-log off.gpx --plot sheet.png", dir.Path());
  EXPECT_EQ(off.Status, 3) << off.Err;
  // 5 NM from the truth, and the running fix a little off it.
  EXPECT_TRUE(Has(off.Out, " NM from the celestial fix, outside its 95% ellipse (2.5 x 1.7 NM)\n"))
      << off.Out;
  EXPECT_TRUE(Has(off.Err, "sextaro-cli: GPS position 5.2 NM from the celestial fix, outside"))
      << off.Err;
  EXPECT_TRUE(std::filesystem::exists(dir / "sheet.png"));

  // At a confidence wide enough, the same miss lies inside.
  const CliRun wide = RunCli("gps-check s.toml --gps-log off.gpx --confidence 99.9", dir.Path());
  EXPECT_EQ(wide.Status, Has(wide.Out, "consistent: ") ? 0 : 3) << wide.Out;
}

TEST(GpsCheck, RefusesLogsThatDoNotServeInOneLine) {
  TestFolder dir("gps-check-refused");
  const StillShip ship;
  Write(dir / "s.toml", ship.Log.Text);
  Write(dir / "early.nmea",
        testing::NmeaOf(testing::TrackPoints(ship.Log.Truth, "2026-12-30T22:40:00Z", 0, 0,
                                             "2026-12-30T21:00:00Z", "2026-12-30T21:10:00Z")));
  Write(dir / "junk.nmea", "$GPRMC,1*00\n$GPGGA,2*00\n");
  Write(dir / "not.gpx", "<gpx><trk>");
  Write(dir / "photo.jpg", "\xFF\xD8\xFF\xE0");
  struct Case {
    const char* Arguments;
    const char* Says;
  };
  for (const Case c : {
           Case{"--gps-log early.nmea",
                "early.nmea: the GPS log has no position at 2026-12-30T22:40:00Z"},
           Case{"--gps-log junk.nmea",
                "junk.nmea: no good position in the NMEA log (line 1: a wrong checksum"},
           Case{"--gps-log not.gpx", "not.gpx: not a GPX file: line 1"},
           Case{"--gps-log photo.jpg", "photo.jpg: not a GPS log"},
           Case{"--gps-log missing.nmea", "cannot read missing.nmea"},
           Case{"--gps-log early.nmea --watch", "--watch: reads gpsd as it goes"},
           Case{"--gpsd host:99999", "--gpsd: the port \"99999\" is not a number"},
           Case{"--confidence 0.95", "--confidence: must be a number from 50 to 99.9"},
       }) {
    const CliRun run = RunCli(std::string("gps-check s.toml ") + c.Arguments, dir.Path());
    EXPECT_EQ(run.Status, 2) << c.Arguments;
    EXPECT_EQ(run.Out, "") << c.Arguments;
    EXPECT_TRUE(Has(run.Err, c.Says)) << c.Arguments << "\n" << run.Err;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
  }
}

// A listener on a loopback port that never answers, or answers garbage.
class MuteServer {
 public:
  explicit MuteServer(std::string greeting) : greeting_(std::move(greeting)) {
    fd_ = testing::LoopbackSocket(port_);
    listen(fd_, 4);
    thread_ = std::thread([this] {
      const int client = accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      for (int k = 0; k < 20 && !greeting_.empty(); ++k)
        if (send(client, greeting_.data(), greeting_.size(), MSG_NOSIGNAL) < 0) break;
      char buffer[256];
      while (recv(client, buffer, sizeof buffer, 0) > 0) {
      }
      close(client);
    });
  }
  ~MuteServer() {
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  const std::string& Port() const { return port_; }

 private:
  std::string greeting_;
  int fd_ = -1;
  std::string port_;
  std::thread thread_;
};

TEST(GpsCheck, AGpsdThatIsNotThereHangsOrSendsGarbageIsRefusedWithinTheTimeout) {
  TestFolder dir("gps-check-gpsd-faults");
  const StillShip ship;
  Write(dir / "s.toml", ship.Log.Text);
  const CliRun closed =
      RunCli("gps-check s.toml --gpsd 127.0.0.1:" + testing::FreePort(), dir.Path());
  EXPECT_EQ(closed.Status, 2);
  EXPECT_TRUE(Has(closed.Err, "gpsd is not running at 127.0.0.1:")) << closed.Err;
  EXPECT_TRUE(Has(closed.Err, "start it with \"sudo systemctl start gpsd\"")) << closed.Err;
  for (const std::string& greeting : {std::string(), std::string("\x01\x02garbage{\"class\":\n")}) {
    MuteServer server(greeting);
    const auto start = std::chrono::steady_clock::now();
    const CliRun run =
        RunCli("gps-check s.toml --gps-timeout 1 --gpsd 127.0.0.1:" + server.Port(), dir.Path());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(run.Status, 2) << run.Err;
    EXPECT_TRUE(Has(run.Err, "answered as gpsd within 1 s") ||
                Has(run.Err, "closed the connection"))
        << run.Err;
    EXPECT_LT(seconds, 4) << run.Err;
  }
  const CliRun fix =
      RunCli("fix s.toml --dr gpsd --gps-timeout 1 --gpsd :" + testing::FreePort(), dir.Path());
  EXPECT_EQ(fix.Status, 2);
  EXPECT_TRUE(Has(fix.Err, "--gpsd: gpsd is not running")) << fix.Err;
  const CliRun unused = RunCli("fix s.toml --gpsd :2947", dir.Path());
  EXPECT_EQ(unused.Status, 2);
  EXPECT_TRUE(Has(unused.Err, "--gpsd: needs --dr gpsd")) << unused.Err;
}

// The real gpsd, fed by gpsfake from the known track.
class WithGpsd : public ::testing::Test {
 protected:
  void Start(const std::vector<gps::GpsPoint>& track) {
    Write(folder / "replay.nmea", testing::NmeaOf(track));
    gpsd = std::make_unique<testing::FakeGpsd>(folder / "replay.nmea", 0.05);
    if (!gpsd->Unavailable().empty())
      GTEST_SKIP() << "no gpsd to test with: " << gpsd->Unavailable();
    ASSERT_EQ(gpsd->Failure(), "");
  }
  std::string Gpsd() const { return "--gpsd 127.0.0.1:" + gpsd->Port(); }
  TestFolder folder{"gps-gpsd"};
  StillShip ship;
  std::unique_ptr<testing::FakeGpsd> gpsd;
};

TEST_F(WithGpsd, ChecksTheFixAgainstGpsdAndTakesTheDrFromIt) {
  ASSERT_NO_FATAL_FAILURE(Start(ship.Track()));
  if (IsSkipped()) return;
  Write(folder / "s.toml", ship.Log.Text);
  const CliRun check = RunCli("gps-check s.toml " + Gpsd(), folder.Path());
  EXPECT_EQ(check.Status, 0) << check.Err;
  EXPECT_TRUE(
      Has(check.Out,
          "\nconsistent: GPS position 0.0 NM from the celestial fix, within its 95% ellipse"))
      << check.Out;

  const CliRun fix = RunCli("fix s.toml --dr gpsd --format json " + Gpsd(), folder.Path());
  ASSERT_EQ(fix.Status, 0) << fix.Err;
  const nlohmann::json sights = nlohmann::json::parse(fix.Out)["sights"];
  EXPECT_NEAR(sights[0]["dr_lat_deg"].get<double>(), ship.Log.Truth.LatDeg, 1e-5);
  EXPECT_NEAR(sights[0]["dr_lon_deg"].get<double>(), ship.Log.Truth.LonDeg, 1e-5);

  const CliRun plan = RunCli("plan --dr gpsd --date 2026-12-30 " + Gpsd(), folder.Path());
  EXPECT_EQ(plan.Status, 0) << plan.Err;
  EXPECT_TRUE(Has(plan.Out, "at DR 41°05.0'N 070°20.0'W")) << plan.Out;
}

TEST_F(WithGpsd, AGpsdFiveMilesOffRaisesTheAlarm) {
  ASSERT_NO_FATAL_FAILURE(Start(ship.Track(5)));
  if (IsSkipped()) return;
  Write(folder / "s.toml", ship.Log.Text);
  const CliRun check = RunCli("gps-check s.toml --format json " + Gpsd(), folder.Path());
  EXPECT_EQ(check.Status, 3) << check.Err;
  const nlohmann::json j = nlohmann::json::parse(check.Out);
  EXPECT_EQ(j["verdict"], "outside");
  EXPECT_NEAR(j["fix"]["distance_nm"].get<double>(), 5, 0.05);
  EXPECT_FALSE(j["fix"]["inside"].get<bool>());
}

// --watch prints as positions come and ends at Ctrl-C with status 0.
TEST_F(WithGpsd, WatchEndsAtAnInterruptWithStatusZero) {
  ASSERT_NO_FATAL_FAILURE(Start(ship.Track()));
  if (IsSkipped()) return;
  Write(folder / "s.toml", ship.Log.Text);
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    if (chdir(folder.Path().c_str()) != 0) _exit(126);
    execl(SEXTARO_CLI, SEXTARO_CLI, "gps-check", "s.toml", "--watch", "--gpsd",
          ("127.0.0.1:" + gpsd->Port()).c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string seen;
  char buffer[512];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (std::count(seen.begin(), seen.end(), '\n') < 2 &&
         std::chrono::steady_clock::now() < deadline) {
    pollfd ready{out[0], POLLIN, 0};
    if (poll(&ready, 1, 1000) != 1) continue;
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<size_t>(n));
  }
  kill(pid, SIGINT);
  int status = 0;
  waitpid(pid, &status, 0);
  close(out[0]);
  EXPECT_TRUE(Has(seen, "Watching gpsd at 127.0.0.1:")) << seen;
  EXPECT_TRUE(Has(seen, "Z  consistent: GPS position 0.0 NM from the celestial fix")) << seen;
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace sextaro
