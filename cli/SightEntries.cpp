/*
 * Pairs each angle's degrees and minutes with the name or sign that its Negative flag selects.
 */
#include "cli/SightEntries.h"

namespace sextaro::cli {

using angles::AngleParts;

EntryAngle EntryOf(const AngleParts& angle, const char* positive, const char* negative) {
  return {angle.Deg, angle.Min, angle.Negative ? negative : positive};
}

SightEntries EntriesOf(const SightAngles& sight) {
  // GHA has no name, so both choices are empty and its sign is not passed on.
  return {EntryOf(sight.Lat, "N", "S"), EntryOf(sight.Dec, "N", "S"), EntryOf(sight.Gha, "", ""),
          EntryOf(sight.Lon, "E", "W"), EntryOf(sight.Ho, "+", "-")};
}

}  // namespace sextaro::cli
