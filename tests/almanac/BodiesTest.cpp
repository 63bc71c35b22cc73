/*
 * Checks how the almanac library finds bodies by name and which values it gives for them. A name
 * goes to FindBody, which takes known spellings only; NearestBodyNames offers suggestions for the
 * ones it does not know, and Aries is kept apart by IsAries because it is no body. The body found
 * goes with an instant to PlaceOf, whose optional fields tell which values apply to that kind of
 * body. The Moon's hourly values are checked both against a second place an hour later and against
 * the printed almanac.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/Almanac.h"

namespace sextaro::almanac {
namespace {

TEST(Bodies, SunMoonPlanetsThenTheStarsInTheAlmanacsOrder) {
  const auto bodies = Bodies();
  ASSERT_EQ(bodies.size(), 6u + 57u + 1u);
  EXPECT_EQ(bodies[0].Name, "Sun");
  EXPECT_EQ(bodies[1].Name, "Moon");
  EXPECT_EQ(bodies[5].Name, "Saturn");
  EXPECT_EQ(bodies[6].Name, "Alpheratz");
  // The stars start at index 6, so star number n of the almanac is at 6 + n - 1: Rigil Kentaurus,
  // number 38, is at 43. Polaris has no such number and comes after the 57.
  EXPECT_EQ(bodies[6 + 37].Name, "Rigil Kentaurus");
  EXPECT_EQ(bodies[6 + 54].Name, "Al Na'ir");
  EXPECT_EQ(bodies[6 + 56].Name, "Markab");
  EXPECT_EQ(bodies.back().Name, "Polaris");
  // The set drops repeats, so its size equals the list's only when no name occurs twice.
  std::set<std::string> names;
  for (const Body& b : bodies) names.insert(b.Name);
  EXPECT_EQ(names.size(), bodies.size());
}

TEST(FindBody, MatchesSpellingsCaseAndPunctuationAside) {
  struct Case {
    const char* Asked;
    const char* Found;
  };
  // Covers case, missing or extra punctuation, shortened forms and second names such as Agena.
  // Each must lead to the one name of the list, not to the spelling asked for.
  const Case cases[] = {
      {"sun", "Sun"},
      {"MOON", "Moon"},
      {"al na'ir", "Al Na'ir"},
      {"Alnair", "Al Na'ir"},
      {"Rigil Kent.", "Rigil Kentaurus"},
      {"rigil kentaurus", "Rigil Kentaurus"},
      {"Zuben'ubi", "Zubenelgenubi"},
      {"Kaus Aust.", "Kaus Australis"},
      {"Benetnasch", "Alkaid"},
      {"Hadar", "Hadar"},
      {"Agena", "Hadar"},
      {"polaris", "Polaris"},
      {"Etamin", "Eltanin"},
  };
  for (const Case& c : cases) {
    const std::optional<Body> b = FindBody(c.Asked);
    ASSERT_TRUE(b) << c.Asked;
    EXPECT_EQ(b->Name, c.Found) << c.Asked;
  }
  // "Sirus" must not be corrected silently to Sirius; that is left to the suggestions. "'." has
  // nothing left once punctuation is ignored, and nothing must not match a name.
  for (const char* unknown : {"", "Pluto", "Sirus", "'."})
    EXPECT_FALSE(FindBody(unknown)) << unknown;
}

TEST(NearestBodyNames, SuggestsTheFewNamesNearestAMisspelling) {
  struct Case {
    const char* Asked;
    std::vector<std::string> Suggested;
  };
  // Passed in as an additional name, since the list of bodies does not hold Aries and could not
  // suggest it.
  const std::string_view aries[] = {"Aries"};
  const Case cases[] = {
      {"Rigel Kentarus", {"Rigil Kentaurus"}},  // nearest an other spelling
      {"Siruis", {"Sirius"}},                   // two letters swapped
      {"Betelgeus", {"Betelgeuse"}},
      {"Kaus", {"Kaus Australis"}},  // the first letters
      {"Aires", {"Aries"}},          // an extra name
      {"Pluto", {}},
      {"", {}},
      {"Xx", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestBodyNames(c.Asked, aries), c.Suggested) << c.Asked;
  // Never more than three, each once, however many are as near.
  const std::vector<std::string> many = NearestBodyNames("A");
  EXPECT_LE(many.size(), 3u);
  // Equal sizes mean that no suggestion was repeated, for instance through two spellings of one
  // body.
  EXPECT_EQ(std::set<std::string>(many.begin(), many.end()).size(), many.size());
}

TEST(IsAries, TakesTheFirstPointOfAriesUnderItsNames) {
  for (const char* name : {"Aries", "aries", "First Point of Aries"})
    EXPECT_TRUE(IsAries(name)) << name;
  // "Arie" shows that a beginning of the name is not enough.
  for (const char* name : {"", "Arie", "Sun"}) EXPECT_FALSE(IsAries(name)) << name;
  EXPECT_FALSE(FindBody("Aries")) << "no body: a sight of it makes no sense";
}

TEST(PlaceOf, GivesTheValuesEachKindOfBodyHas) {
  const Instant t = InstantOf(ParseTime("2026-12-30T17:05:12Z"));
  const Place sun = PlaceOf(*FindBody("Sun"), t);
  // Tests only that the values are there: an optional that holds 0 counts as true.
  EXPECT_TRUE(sun.SdArcmin && sun.HpArcmin && sun.DArcmin);
  EXPECT_FALSE(sun.ShaDeg || sun.VArcmin || sun.Magnitude);
  const Place moon = PlaceOf(*FindBody("Moon"), t);
  EXPECT_TRUE(moon.SdArcmin && moon.HpArcmin && moon.VArcmin && moon.DArcmin);
  // Bounds for the Moon's horizontal parallax in arc-minutes, wide enough for its changing
  // distance but not for a value in degrees.
  EXPECT_GT(*moon.HpArcmin, 53.5);
  EXPECT_LT(*moon.HpArcmin, 61.6);
  const Place venus = PlaceOf(*FindBody("Venus"), t);
  EXPECT_TRUE(venus.VArcmin && venus.DArcmin && venus.Magnitude);
  EXPECT_LT(*venus.Magnitude, -3.5);
  const Place vega = PlaceOf(*FindBody("Vega"), t);
  // An ASSERT, because the value is dereferenced below.
  ASSERT_TRUE(vega.ShaDeg);
  EXPECT_FALSE(vega.SdArcmin || vega.VArcmin);
  // GHA = GHA Aries + SHA for a star.
  EXPECT_NEAR(std::fmod(vega.GhaAriesDeg + *vega.ShaDeg, 360.0), vega.GhaDeg, 1e-9);
  EXPECT_NEAR(*vega.Magnitude, 0.03, 1e-9);
}

TEST(PlaceOf, TheMoonsVAndDAreItsHourlyDifferences) {
  const Body moon = *FindBody("Moon");
  const Instant t = InstantOf(ParseTime("2002-05-10T00:00"));
  const Place now = PlaceOf(moon, t);
  const Place hour = PlaceOf(moon, Later(t, 3600));
  // Adding 360 before fmod keeps the change positive when GHA passes 360 within the hour: from
  // 350° to 4.5° gives -345.5 + 360 = 14.5°, or 870'.
  double change = std::fmod(hour.GhaDeg - now.GhaDeg + 360, 360.0) * 60;
  // v is what the change has beyond 14°19.0' an hour, which is 859': a change of 870' gives a v of
  // 11.0'.
  EXPECT_NEAR(*now.VArcmin, change - (14 * 60 + 19.0), 1e-6);
  EXPECT_NEAR(*now.DArcmin, (hour.DecDeg - now.DecDeg) * 60, 1e-6);
  // The Nautical Almanac 2002, May 10 0h: v 16.1, d 12.5.
  EXPECT_NEAR(*now.VArcmin, 16.1, 0.15);
  // Only the size is compared with the printed figure; the sign is covered by the hourly
  // difference above.
  EXPECT_NEAR(std::abs(*now.DArcmin), 12.5, 0.15);
}

}  // namespace
}  // namespace sextaro::almanac
