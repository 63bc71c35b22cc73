// Positions from gpsd, the GPS daemon, through its client library (libgps,
// the JSON protocol of gpsd 3.22): a connection that watches the receiver's
// fixes, each read within a stated timeout.
#pragma once

#include <csignal>
#include <memory>
#include <optional>
#include <string>

#include "gps/GpsTrack.h"

namespace sextaro::gps {

// A host and a port, as getaddrinfo takes them.
struct HostPort {
  std::string Host;
  std::string Port;
};

// Where gpsd listens unless told otherwise.
inline const HostPort kGpsdDefault{"localhost", "2947"};

// "HOST:PORT", "HOST", ":PORT" or "PORT" (the missing part from `defaults`);
// "[::1]:2947" for an IPv6 address. Throws GpsError for an empty text or a
// port that is not a number from 1 to 65535.
HostPort ReadHostPort(const std::string& text, const HostPort& defaults);

std::string AddressText(const HostPort& address);

// How to get a gpsd running: the line a refusal ends with.
inline constexpr const char* kStartGpsd =
    "start it with \"sudo systemctl start gpsd\", or \"gpsd -N /dev/ttyUSB0\" for the receiver "
    "on that port";

class GpsdConnection {
 public:
  // Connects within timeoutSeconds and asks for the receiver's reports.
  // Throws GpsError when nothing listens there (kStartGpsd) or the
  // connection does not open in time.
  GpsdConnection(const HostPort& address, double timeoutSeconds);
  ~GpsdConnection();
  GpsdConnection(const GpsdConnection&) = delete;
  GpsdConnection& operator=(const GpsdConnection&) = delete;

  // The next report with a 2D or 3D fix and its time, within timeoutSeconds.
  // Throws GpsError when none comes in time (saying whether gpsd answered
  // at all), or when gpsd closes the connection. Returns early, with no
  // point, only when `*stop` becomes non-zero (a signal, polled at least every
  // 0.2 s).
  std::optional<GpsPoint> NextFix(double timeoutSeconds,
                                  const volatile std::sig_atomic_t* stop = nullptr);

 private:
  struct Session;
  std::unique_ptr<Session> session_;
  HostPort address_;
};

// One fix from gpsd: a connection opened, its first fix read, closed.
GpsPoint GpsdFix(const HostPort& address, double timeoutSeconds);

}  // namespace sextaro::gps
