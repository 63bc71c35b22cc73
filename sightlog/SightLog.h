// The sight log: a TOML file of the observer, the dead-reckoning track and
// the sights, read and checked whole before any work. A problem is one
// SightLogError that says where: `sights.toml:12:5: sight 2: hs: ...`.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/Almanac.h"
#include "fix/DeadReckoning.h"
#include "fix/DrPlot.h"
#include "fix/SightWork.h"
#include "lunar/LunarSight.h"

namespace sextaro::sightlog {

// Where ("sights.toml:12:5: sight 2") and what ("hs: minutes must be below 60 ...").
class SightLogError : public std::runtime_error {
 public:
  SightLogError(const std::string& where, const std::string& problem)
      : std::runtime_error(where + ": " + problem), Where(where), Problem(problem) {}
  std::string Where;
  std::string Problem;
};

// Where each sight stands in the file, for the messages about it.
struct SightPlace {
  std::string Where;  // "sights.toml:12:1: sight 2"
};

struct SightLog {
  fix::Observer Observer;
  fix::Track Dr;
  std::string DrWhere;        // "sights.toml:5:1: dr"
  bool DrHasPosition = true;  // false: [dr] has a time but no lat and lon
  // The [[leg]] entries: changes of course and speed after the DR's time.
  std::vector<fix::CourseChange> Legs;
  std::vector<fix::SightEntry> Sights;
  std::vector<SightPlace> Places;         // one per sight
  std::vector<lunar::LunarSight> Lunars;  // [[lunar]]: distances for the time from the Moon
  std::vector<SightPlace> LunarPlaces;    // one per lunar: "sights.toml:30:1: lunar 1"
};

// The most a log may hold: enough for any voyage's sights, and a bound on
// the memory and time of reading and fixing them (some 3 s and 110 MB for
// the most sights; under 200 MB to read the largest file).
inline constexpr size_t kMostSights = 100000;
inline constexpr size_t kLargestLogBytes = size_t{16} << 20;

// ReadSightLog
//   Given:    text      the file's contents
//             fileName  its name as the user gave it, for the messages
//   Notes:    Angles in the forms of the command line (angles/AngleReader.h), or
//             TOML numbers of decimal degrees; times as almanac::ParseTime
//             reads them (strings), or TOML date-times in UT (Z). Unknown
//             keys are refused, so that a misspelt one is not silently left
//             out; so are a course without a speed and the reverse, a
//             latitude without a longitude and the reverse, legs before the
//             DR's time or out of order, a horizon_distance_nm beyond the sea
//             horizon, and logs beyond kMostSights or kLargestLogBytes. A
//             sight's horizon is its own, or the [observer]'s ("sea" when
//             neither gives one). A [dr] without lat and lon is a time and a
//             run for a fix from the lines alone.
SightLog ReadSightLog(std::string_view text, const std::string& fileName);

}  // namespace sextaro::sightlog
