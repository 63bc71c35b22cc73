/*
 * Handles a track that rests at a pole or runs to one, treating zero speed as a case of its own
 * before any rhumb line is reckoned.
 */
#include "plan/PoleTrack.h"

#include <cmath>

#include "angles/AngleMath.h"

namespace sextaro::plan {

Pole PoleOf(const fix::Track& track) {
  if (track.SpeedKn != 0) return Pole::None;
  if (track.At.LatDeg >= 90) return Pole::North;
  if (track.At.LatDeg <= -90) return Pole::South;
  return Pole::None;
}

const char* PoleName(Pole pole) {
  // Pole::None also reads as north, so check PoleOf's result first.
  return pole == Pole::South ? "the South Pole" : "the North Pole";
}

fix::Position DrAt(const fix::Track& track, const almanac::Instant& when) {
  if (track.SpeedKn == 0) return track.At;
  return fix::DeadReckon(track, when);
}

std::optional<double> HoursToPole(const fix::Track& track, double fromH, double toH) {
  if (track.SpeedKn == 0) return std::nullopt;
  if (std::fabs(track.At.LatDeg) >= 90) return 0.0;
  const double degPerHour = track.SpeedKn * std::cos(angles::ToRad(track.CourseDeg)) / 60;
  if (degPerHour == 0) return std::nullopt;
  std::optional<double> nearest;
  for (const double poleDeg : {90.0, -90.0}) {
    // At 12 kn on course 060° the latitude gains 0.1° an hour, so from 89° N the north pole is 10
    // h ahead and the south pole 1790 h back.
    const double hours = (poleDeg - track.At.LatDeg) / degPerHour;
    if (hours < fromH || hours > toH) continue;
    if (!nearest || std::fabs(hours) < std::fabs(*nearest)) nearest = hours;
  }
  return nearest;
}

}  // namespace sextaro::plan
