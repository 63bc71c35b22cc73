/*
 * Reads gpsd in a loop and hands on a fix at set intervals, until a signal handler sets the flag
 * that the loop's reads are given.
 */
#include "cli/GpsWatch.h"

#include <signal.h>

#include <chrono>
#include <csignal>

#include "cli/Run.h"

namespace sextaro::cli {

namespace {

// A signal handler may portably write to little else than a volatile sig_atomic_t, so the handler
// sets this and does no more.
volatile std::sig_atomic_t stopWatch = 0;

extern "C" void OnStopSignal(int) {
  stopWatch = 1;
}

// The handlers of SIGINT and SIGTERM for the life of the watch. A signal
// the run was started ignoring (a background job's SIGINT) stays ignored.
class StopSignals {
 public:
  StopSignals() {
    stopWatch = 0;
    // The flags stay zero, without SA_RESTART, so a blocking system call is interrupted by the
    // signal and not resumed.
    struct sigaction stop {};
    stop.sa_handler = OnStopSignal;
    sigemptyset(&stop.sa_mask);
    for (std::size_t k = 0; k < 2; ++k) {
      sigaction(kSignals[k], nullptr, &saved_[k]);
      if (saved_[k].sa_handler != SIG_IGN) sigaction(kSignals[k], &stop, nullptr);
    }
  }
  ~StopSignals() {
    for (std::size_t k = 0; k < 2; ++k) sigaction(kSignals[k], &saved_[k], nullptr);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  static constexpr int kSignals[2] = {SIGINT, SIGTERM};
  struct sigaction saved_[2]{};
};

}  // namespace

void WatchGpsd(const GpsSource& source, const std::function<void(const gps::GpsPoint&)>& report) {
  // Declared before the connection, so a signal during the connecting is caught too.
  const StopSignals signals;
  try {
    gps::GpsdConnection gpsd(source.Gpsd, source.TimeoutSeconds);
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> reported;
    while (const std::optional<gps::GpsPoint> point =
               gpsd.NextFix(source.TimeoutSeconds, &stopWatch)) {
      const Clock::time_point now = Clock::now();
      // Fixes that come too soon are read and dropped; left unread they would queue up, and the
      // next report would be an old one.
      if (reported && now - *reported < std::chrono::duration<double>(kWatchIntervalSeconds))
        continue;
      reported = now;
      report(*point);
    }
  } catch (const gps::GpsError& e) {
    // An error after a stop signal counts as the end the user asked for.
    if (stopWatch) return;
    throw UsageError("--gpsd", e.what());
  }
}

}  // namespace sextaro::cli
