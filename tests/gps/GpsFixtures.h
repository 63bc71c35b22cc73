// What the GPS tests start from: sight logs made by the reference from a
// known track, NMEA logs written from that track, and a real gpsd started
// through gpsfake on a loopback port, replaying one.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fix/DeadReckoning.h"
#include "gps/GpsTrack.h"

namespace sextaro::testing {

// A log of tests/fix/make_sight_log.py and its "# truth LAT LON" line: the
// ship's true position at the last sight.
struct MadeSightLog {
  std::string Text;
  fix::Position Truth;
};
MadeSightLog MakeSightLog(const std::string& scenario);

// Points a minute apart from `first` to `last` (UT texts), along the track
// through `at` at `atTime` on the course and speed (rhumb line).
std::vector<gps::GpsPoint> TrackPoints(const fix::Position& at, const char* atTime,
                                       double courseDeg, double speedKn, const char* first,
                                       const char* last);

// An RMC and a GGA for each point, as a receiver sends them.
std::string NmeaOf(const std::vector<gps::GpsPoint>& points);

// A TCP socket bound to a free loopback port, which `port` is set to.
int LoopbackSocket(std::string& port);
// A loopback port nothing listens on at the moment.
std::string FreePort();

// gpsd started by gpsfake (Debian's gpsd-clients) on a free loopback port,
// replaying an NMEA log over and over, a sentence every `cycleSeconds`; the
// whole process group ended with the object. Ready once gpsd has served a
// fix to a client: gpsd listens before gpsfake has handed it the device,
// and on a loaded machine the first fix can come many seconds later.
class FakeGpsd {
 public:
  FakeGpsd(const std::filesystem::path& log, double cycleSeconds);
  ~FakeGpsd();
  FakeGpsd(const FakeGpsd&) = delete;
  FakeGpsd& operator=(const FakeGpsd&) = delete;

  // Why gpsfake cannot run here (not installed); the tests skip.
  const std::string& Unavailable() const { return unavailable_; }
  // Why the gpsd it started serves no fix, with gpsfake's output; the
  // tests fail. Both empty when gpsd serves fixes on Port().
  const std::string& Failure() const { return failure_; }
  const std::string& Port() const { return port_; }

 private:
  pid_t pid_ = -1;
  std::string port_;
  std::string unavailable_;
  std::string failure_;
};

}  // namespace sextaro::testing
