// What a navigator looks up in the Nautical Almanac, computed for any instant
// from 1900 to 2100: GHA and declination of the Sun, the Moon, the four
// navigational planets and the navigational stars, GHA Aries, semi-diameter,
// horizontal parallax, the hourly differences v and d, and magnitudes.
//
// Angles are degrees: GHA and SHA 0 to 360, declination north positive.
// SD, HP, v and d are arc-minutes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/Time.h"

namespace sextaro::almanac {

enum class BodyKind { Sun, Moon, Planet, Star };

struct Body {
  std::string Name;  // as the Nautical Almanac spells it: "Sun", "Venus", "Rigil Kentaurus"
  BodyKind Kind = BodyKind::Star;
  int Index = 0;  // into the planet or star table of its kind
};

// Sun, Moon, Venus, Mars, Jupiter, Saturn, then the 57 navigational stars in
// the almanac's order (Alpheratz ... Markab), then Polaris.
std::span<const Body> Bodies();

// The body of that name, case-insensitive, with the usual alternative
// spellings ("Rigil Kent.", "Alnair", "Hadar" ...); nullopt if unknown.
std::optional<Body> FindBody(std::string_view name);

// Whether the name is the first point of Aries ("Aries", "First Point of
// Aries"), as FindBody compares names. It is no body: it has GHA Aries alone.
bool IsAries(std::string_view name);

// For a name FindBody does not know, the nearest names to suggest: those of
// the fewest letters changed, dropped, added or swapped (within about a third
// of the name: one up to five letters, two up to eight, three beyond), or
// that begin with it; at most three, each as the almanac spells
// it, from the bodies and from `extraNames`.
std::vector<std::string> NearestBodyNames(std::string_view name,
                                          std::span<const std::string_view> extraNames = {});

struct Place {
  double GhaDeg = 0;
  double DecDeg = 0;
  double GhaAriesDeg = 0;
  std::optional<double> ShaDeg;     // stars
  std::optional<double> SdArcmin;   // Sun, Moon, planets
  std::optional<double> HpArcmin;   // Sun, Moon, planets
  std::optional<double> VArcmin;    // Moon, planets: excess of the hourly GHA change
  std::optional<double> DArcmin;    // Moon, planets, Sun: hourly change of declination
  std::optional<double> Magnitude;  // planets, stars
};

// The apparent geocentric place of a body at an instant (precession,
// nutation, aberration, light time; the true equator and equinox of date).
Place PlaceOf(const Body& body, const Instant& instant);

// GHA Aries: Greenwich apparent sidereal time in degrees, 0 to 360.
double GhaAries(const Instant& instant);

}  // namespace sextaro::almanac
