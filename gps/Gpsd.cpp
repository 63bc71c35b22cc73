/*
 * Reads a host and port, opens a watched gpsd session there and turns its reports into timed
 * positions. A connection is first probed with a socket of its own, then opened through libgps,
 * then asked for JSON reports. NextFix reads reports until one carries both a place and a usable
 * time, the deadline passes or the caller's flag is set. GpsdFix does all of this once, under a
 * single time allowance. Deadlines run on the steady clock, so setting the system's clock does not
 * move them.
 */
#include "gps/Gpsd.h"

#include <fcntl.h>
#include <gps.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>

#include "almanac/Calendar.h"

namespace sextaro::gps {

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point Deadline(double seconds) {
  return Clock::now() + std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
}

// Never negative, since poll would take a negative timeout as waiting without end. Less than a
// whole millisecond counts as none left.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// To a tenth: what is left of a timeout after the connection opened reads
// as the timeout given.
std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", std::round(seconds * 10) / 10);
  return text;
}

// Whether a TCP connection to the address opens within the time: tried
// here, without blocking, so that a host that drops the packets costs the
// timeout and no more (libgps's own connect waits as long as the system
// does). Throws GpsError saying what happened.
void ProbeConnection(const HostPort& address, double timeoutSeconds) {
  addrinfo hints{};
  // IPv4 and IPv6 alike; a name may give several addresses, tried in turn below.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int e = getaddrinfo(address.Host.c_str(), address.Port.c_str(), &hints, &found))
    throw GpsError("gpsd at " + AddressText(address) + ": " + gai_strerror(e));
  // Frees the list on every way out, the throws included.
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(found, &freeaddrinfo);
  // One deadline for all the addresses together, not one for each.
  const Clock::time_point deadline = Deadline(timeoutSeconds);
  // What is reported if no socket could be made for any address.
  int lastError = ECONNREFUSED;
  for (const addrinfo* a = found; a; a = a->ai_next) {
    const int fd =
        socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    int error = 0;
    if (connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
      error = errno;
      // The usual answer of a non-blocking connect: the outcome is known once the socket turns
      // writable.
      if (error == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        const int ready = poll(&p, 1, MillisecondsLeft(deadline));
        // Writable does not mean connected. SO_ERROR puts the outcome into error, 0 when the
        // connection opened.
        socklen_t size = sizeof error;
        if (ready <= 0)
          error = ETIMEDOUT;
        else if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
          error = errno;
      }
    }
    // The probe's socket has served its purpose either way; gps_open makes its own connection.
    close(fd);
    if (error == 0) return;
    lastError = error;
    // After a timeout there is no time left for the next address, while a refusal moves on to it.
    if (error == ETIMEDOUT) break;
  }
  if (lastError == ETIMEDOUT)
    throw GpsError("gpsd at " + AddressText(address) + " did not answer within " +
                   SecondsText(timeoutSeconds));
  throw GpsError("gpsd is not running at " + AddressText(address) + " (" +
                 std::strerror(lastError) + "): " + kStartGpsd);
}

// Splits the time into whole days and a rest within the day: 90061 s is 1 day and 3661 s, so
// 1970-01-02 01:01:01.
almanac::Instant InstantOfGps(const timespec_t& t) {
  // Seconds since 1970 as days since the Julian Date of 1970-01-01T00:00.
  const double days =
      static_cast<double>(t.tv_sec) / 86400.0 + static_cast<double>(t.tv_nsec) / 86400e9;
  const double wholeDays = std::floor(days);
  almanac::CalendarTime start{1970, 1, 1, 0, 0, 0};
  almanac::CalendarTime day = almanac::DayAfter(start, static_cast<int>(wholeDays));
  double seconds = (days - wholeDays) * 86400;
  day.Hour = static_cast<int>(seconds / 3600);
  seconds -= day.Hour * 3600;
  day.Minute = static_cast<int>(seconds / 60);
  // The fraction of a day carries rounding error; the cap keeps the seconds below 60.
  day.Second = std::min(seconds - day.Minute * 60, 59.999);
  return almanac::InstantOf(day);
}

}  // namespace

// Starts from the defaults and replaces only the parts the text gives, so ":2948" keeps the
// default host and "[::1]" the default port.
HostPort ReadHostPort(const std::string& text, const HostPort& defaults) {
  if (text.empty()) throw GpsError("an empty address: give HOST:PORT");
  HostPort address = defaults;
  std::string host = text;
  std::string port;
  // Digits alone are a port, never a host name.
  if (text.find_first_not_of("0123456789") == std::string::npos) {
    host.clear();
    port = text;
  } else if (text[0] == '[') {
    const std::size_t close = text.find(']');
    if (close == std::string::npos) throw GpsError("\"" + text + "\" has no \"]\" after its host");
    host = text.substr(1, close - 1);
    if (close + 1 < text.size()) {
      if (text[close + 1] != ':') throw GpsError("\"" + text + "\" is not [HOST]:PORT");
      port = text.substr(close + 2);
      if (port.empty()) throw GpsError("\"" + text + "\" has no port after its \":\"");
    }
  } else if (const std::size_t colon = text.rfind(':'); colon != std::string::npos) {
    // Split at the last colon, which is why an IPv6 address needs its brackets: a bare "::1" would
    // give the host ":" and the port "1".
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    if (port.empty()) throw GpsError("\"" + text + "\" has no port after its \":\"");
  }
  if (!host.empty()) address.Host = host;
  if (!port.empty()) {
    // At most five digits, checked before std::stoi runs, so the conversion cannot overflow:
    // "99999" still converts and is then refused by the range.
    bool digits = port.size() <= 5;
    for (const char c : port) digits = digits && c >= '0' && c <= '9';
    if (!digits || std::stoi(port) < 1 || std::stoi(port) > 65535)
      throw GpsError("the port \"" + port + "\" is not a number from 1 to 65535");
    address.Port = port;
  }
  return address;
}

// Puts the brackets back round an IPv6 host, so that the text reads back through ReadHostPort.
std::string AddressText(const HostPort& address) {
  const bool ipv6 = address.Host.find(':') != std::string::npos;
  return (ipv6 ? "[" + address.Host + "]" : address.Host) + ":" + address.Port;
}

// Defined here, so that the header needs no gps.h. Data starts zeroed, which NextFix relies on to
// tell whether gpsd ever gave its version.
struct GpsdConnection::Session {
  gps_data_t Data{};
};

GpsdConnection::GpsdConnection(const HostPort& address, double timeoutSeconds)
    : session_(std::make_unique<Session>()), address_(address) {
  ProbeConnection(address, timeoutSeconds);
  if (gps_open(address.Host.c_str(), address.Port.c_str(), &session_->Data) != 0)
    throw GpsError("gpsd is not running at " + AddressText(address) + " (" + gps_errstr(errno) +
                   "): " + kStartGpsd);
  if (gps_stream(&session_->Data, WATCH_ENABLE | WATCH_JSON, nullptr) != 0) {
    // The destructor does not run for a constructor that throws, so the open session is closed by
    // hand.
    gps_close(&session_->Data);
    throw GpsError("gpsd at " + AddressText(address) + " took no watch request");
  }
}

// Runs only after a constructor that completed, so the session is open here.
GpsdConnection::~GpsdConnection() {
  gps_close(&session_->Data);
}

std::optional<GpsPoint> GpsdConnection::NextFix(double timeoutSeconds,
                                                const volatile std::sig_atomic_t* stop) {
  gps_data_t& data = session_->Data;
  const Clock::time_point deadline = Deadline(timeoutSeconds);
  while (true) {
    if (stop && *stop) return std::nullopt;
    // Worked out anew on each pass, so reports without a usable fix do not extend the wait. The
    // slice of at most 200 ms becomes 200000 microseconds for gps_waiting.
    const int leftMs = MillisecondsLeft(deadline);
    if (leftMs == 0) break;
    // In slices, so that a signal's flag is seen soon.
    if (!gps_waiting(&data, std::min(leftMs, 200) * 1000)) continue;
    // Cleared first, so that the flags tested below come from this read alone.
    data.set = 0;
    if (gps_read(&data, nullptr, 0) < 0)
      throw GpsError("gpsd at " + AddressText(address_) + " closed the connection");
    // The flags say what the report carried, the mode that the receiver had a fix; the finite and
    // range tests keep out values that are no position.
    const bool placed = (data.set & LATLON_SET) && (data.set & MODE_SET) &&
                        data.fix.mode >= MODE_2D && std::isfinite(data.fix.latitude) &&
                        std::isfinite(data.fix.longitude) && std::fabs(data.fix.latitude) <= 90 &&
                        std::fabs(data.fix.longitude) <= 180;
    if (!placed || !(data.set & TIME_SET) || data.fix.time.tv_sec <= 0) continue;
    try {
      return GpsPoint{InstantOfGps(data.fix.time), {data.fix.latitude, data.fix.longitude}};
    } catch (const almanac::TimeError&) {
      continue;  // a receiver's clock not yet set (the GPS week rolled over)
    }
  }
  // A version that was read means gpsd is there and only the fix is lacking, which needs a
  // different remedy.
  if (data.version.release[0] == '\0')
    throw GpsError("nothing at " + AddressText(address_) + " answered as gpsd within " +
                   SecondsText(timeoutSeconds));
  throw GpsError("gpsd at " + AddressText(address_) + " had no fix within " +
                 SecondsText(timeoutSeconds) +
                 " (is the receiver connected and in sight of the sky?)");
}

GpsPoint GpsdFix(const HostPort& address, double timeoutSeconds) {
  // Taken before connecting, so that the connection and the wait share one allowance: 5 s with 2 s
  // spent connecting leaves about 3 s for the fix.
  const Clock::time_point deadline = Deadline(timeoutSeconds);
  GpsdConnection connection(address, timeoutSeconds);
  const double left = std::max(0.0, static_cast<double>(MillisecondsLeft(deadline)) / 1000);
  // Without a stop flag NextFix returns a point or throws, so the optional is never empty here.
  return *connection.NextFix(left);
}

}  // namespace sextaro::gps
