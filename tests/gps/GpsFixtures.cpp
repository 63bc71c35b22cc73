/*
 * Builds the inputs of the GPS tests and runs the daemon that replays them. A Python script prints
 * a sight log and the true position in it; points stepped along a rhumb line become NMEA text,
 * which a caller can save as the log that gpsfake replays. The daemon's port is chosen by binding
 * a socket and closing it again, before the fork. The constructor then waits in two stages, first
 * for a listener and then for a fix, and the destructor ends the process group.
 */
#include "tests/gps/GpsFixtures.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <thread>

#include "almanac/Calendar.h"
#include "gps/Gpsd.h"
#include "gps/NmeaSentence.h"
#include "tests/support/RunCommand.h"

namespace sextaro::testing {

namespace {

almanac::Instant At(const char* time) {
  return almanac::InstantOf(almanac::ParseTime(time));
}

// The sign is dropped here, so the caller must add the hemisphere letter. Degrees and minutes run
// together: 41.175 at width 2 gives "4110.5000", and -70.25 at width 3 gives "07015.0000".
std::string DegreesMinutes(double deg, int width) {
  const double a = std::fabs(deg);
  const int d = static_cast<int>(a);
  char text[32];
  std::snprintf(text, sizeof text, "%0*d%07.4f", width, d, (a - d) * 60);
  return text;
}

// Probes by connecting and hanging up at once; a port without a listener refuses the connection,
// so the call suits a polling loop.
bool Listening(const std::string& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(std::stoi(port)));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool open = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return open;
}

}  // namespace

MadeSightLog MakeSightLog(const std::string& scenario) {
  const CommandRun run =
      RunCommand(std::string("/usr/bin/python3 ") + SEXTARO_SIGHT_LOG_SCRIPT + " " + scenario);
  // The output is kept even when the script fails, so a test can show it; Truth then stays at its
  // default.
  MadeSightLog log{run.Out, {}};
  const std::size_t truth = run.Out.find("# truth ");
  if (run.Status == 0 && truth != std::string::npos) {
    // Skips the 8 characters of "# truth ", leaving the two numbers to read.
    std::istringstream in(run.Out.substr(truth + 8));
    in >> log.Truth.LatDeg >> log.Truth.LonDeg;
  }
  return log;
}

std::vector<gps::GpsPoint> TrackPoints(const fix::Position& at, const char* atTime,
                                       double courseDeg, double speedKn, const char* first,
                                       const char* last) {
  const almanac::Instant t0 = At(atTime);
  std::vector<gps::GpsPoint> points;
  const long minutes = std::lround(fix::HoursBetween(At(first), At(last)) * 60);
  // Both ends are included: 22:00 to 22:30 gives 31 points. A `last` more than a minute before
  // `first` gives none.
  for (long k = 0; k <= minutes; ++k) {
    const almanac::Instant t = almanac::Later(At(first), 60.0 * static_cast<double>(k));
    // Before `atTime` the hours are negative and the point lies astern: 30 minutes earlier at 6
    // knots is -3 miles along the course.
    points.push_back({t, fix::AlongRhumb(at, courseDeg, speedKn * fix::HoursBetween(t0, t))});
  }
  return points;
}

std::string NmeaOf(const std::vector<gps::GpsPoint>& points) {
  std::string log;
  for (const gps::GpsPoint& p : points) {
    const almanac::CalendarTime t = almanac::CalendarOf(p.Time, almanac::TimePrecision::Second);
    char clock[16], date[16];
    // The remainders hold each field to two digits, so 2026 is written as 26 below.
    std::snprintf(clock, sizeof clock, "%02d%02d%02d.00", t.Hour % 100, t.Minute % 100,
                  static_cast<int>(t.Second) % 100);
    std::snprintf(date, sizeof date, "%02d%02d%02d", t.Day % 100, t.Month % 100, t.Year % 100);
    const std::string where = DegreesMinutes(p.At.LatDeg, 2) + (p.At.LatDeg < 0 ? ",S," : ",N,") +
                              DegreesMinutes(p.At.LonDeg, 3) + (p.At.LonDeg < 0 ? ",W" : ",E");
    // The RMC goes first because it carries the date, which a GGA lacks. Its speed and course are
    // fixed text, not those of the track.
    log += gps::FramedSentence("GPRMC," + std::string(clock) + ",A," + where + ",6.5,235.0," +
                               date + ",,,A");
    log += gps::FramedSentence("GPGGA," + std::string(clock) + "," + where +
                               ",1,08,0.9,10.0,M,-34.0,M,,");
  }
  return log;
}

// Port 0, left by the zeroed address, makes the kernel pick a free one, and getsockname reads back
// which. The socket is bound but not listening, and the caller must close it.
int LoopbackSocket(std::string& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t size = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  port = std::to_string(ntohs(a.sin_port));
  return fd;
}

std::string FreePort() {
  std::string port;
  close(LoopbackSocket(port));
  return port;
}

FakeGpsd::FakeGpsd(const std::filesystem::path& log, double cycleSeconds) : port_(FreePort()) {
  if (RunCommand("command -v gpsfake >/dev/null && command -v gpsd >/dev/null || "
                 "test -x /usr/sbin/gpsd")
          .Status != 0) {
    unavailable_ = "gpsfake or gpsd is not installed (Debian's gpsd and gpsd-clients)";
    return;
  }
  const std::string cycle = std::to_string(cycleSeconds);
  const std::string folder = log.parent_path().string();
  const std::string output = folder + "/gpsfake.out";
  pid_ = fork();
  if (pid_ == 0) {
    setsid();  // its own process group, gpsd with it, ended together
    const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    // gpsd is in /usr/sbin, which a user's PATH may lack.
    setenv("PATH",
           (std::string(getenv("PATH") ? getenv("PATH") : "/usr/bin") + ":/usr/sbin").c_str(), 1);
    // gpsfake's control socket goes in TMPDIR: the test's folder, removed
    // with it, and not /tmp, where a killed gpsd leaves it behind.
    setenv("TMPDIR", folder.c_str(), 1);
    execlp("gpsfake", "gpsfake", "-q", "-P", port_.c_str(), "-c", cycle.c_str(), log.c_str(),
           static_cast<char*>(nullptr));
    // Reached only if execlp fails. _exit ends the child without running the test program's exit
    // handlers or flushing its copied buffers.
    _exit(127);
  }
  const auto said = [&] { return RunCommand("cat '" + output + "'").Out; };
  constexpr double kFirstFixSeconds = 30;
  // One deadline covers both waits, for the listener and for the first fix.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(kFirstFixSeconds);
  while (!Listening(port_)) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // The child is already reaped, so its number may be reused; -1 keeps the destructor from
      // signalling it.
      pid_ = -1;
      failure_ = "gpsfake ended at its start: " + said();
      return;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      failure_ = "gpsd did not listen on port " + port_ + ": " + said();
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  try {
    const double left =
        std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    // Only success matters, so the fix is dropped. A listener found after 12 s leaves 18 s here,
    // and one found at the very end still gets 1 s.
    gps::GpsdFix({"127.0.0.1", port_}, std::max(left, 1.0));
  } catch (const gps::GpsError& e) {
    failure_ = std::string(e.what()) + "; gpsfake said: " + said();
  }
}

FakeGpsd::~FakeGpsd() {
  if (pid_ <= 0) return;
  // The minus sign addresses the whole group, which setsid in the child numbered by its own pid.
  kill(-pid_, SIGTERM);
  int status = 0;
  // Allows about 5 s, 50 waits of 100 ms, for gpsfake to end by itself.
  for (int k = 0; k < 50 && waitpid(pid_, &status, WNOHANG) != pid_; ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Sent even when gpsfake has ended, since a gpsd in its group can outlive it.
  kill(-pid_, SIGKILL);
  waitpid(pid_, &status, WNOHANG);
}

}  // namespace sextaro::testing
