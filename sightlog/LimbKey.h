// A sight's `limb` key, the same in the sight log and the sight form.
#pragma once

#include <string>

#include "almanac/Almanac.h"
#include "fix/AltitudeCorrections.h"

namespace sextaro::sightlog {

// "lower" or "upper" for the Sun and the Moon, which are observed by a limb;
// no key for another body, whose centre is observed. Table is a TomlTable.
template <class Table>
fix::Limb LimbOf(const Table& t, const almanac::Body& body) {
  const bool disc = body.Kind == almanac::BodyKind::Sun || body.Kind == almanac::BodyKind::Moon;
  if (!disc) {
    if (t.Has("limb")) t.Fail("limb", "only the Sun and the Moon are observed by a limb");
    return fix::Limb::Center;
  }
  const std::string limb = t.Text("limb");
  if (limb != "lower" && limb != "upper")
    t.Fail("limb", "must be \"lower\" or \"upper\", not \"" + limb + "\"");
  return limb == "lower" ? fix::Limb::Lower : fix::Limb::Upper;
}

}  // namespace sextaro::sightlog
