// The bodies a navigator looks up, by the names the Nautical Almanac gives them.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "almanac/Almanac.h"
#include "almanac/StarCatalogue.h"

namespace sextaro::almanac {
namespace {

// Lower case, letters and digits only: "Al Na'ir" and "alnair" are one name.
std::string Folded(std::string_view name) {
  std::string out;
  for (char c : name)
    if (std::isalnum(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::vector<Body> MakeBodies() {
  std::vector<Body> bodies = {{"Sun", BodyKind::Sun, 0},        {"Moon", BodyKind::Moon, 0},
                              {"Venus", BodyKind::Planet, 0},   {"Mars", BodyKind::Planet, 1},
                              {"Jupiter", BodyKind::Planet, 2}, {"Saturn", BodyKind::Planet, 3}};
  for (int i = 0; i < kStarCount; ++i)
    bodies.push_back({kStarCatalogue[static_cast<std::size_t>(i)].Name, BodyKind::Star, i});
  return bodies;
}

// Other spellings in use (the almanac's own abbreviations on its daily
// pages, older or Arabic forms, proper names), folded.
constexpr std::pair<const char*, const char*> kAlternatives[] = {
    {"rigilkent", "Rigil Kentaurus"},
    {"rigelkent", "Rigil Kentaurus"},
    {"rigelkentaurus", "Rigil Kentaurus"},
    {"alphacentauri", "Rigil Kentaurus"},
    {"toliman", "Rigil Kentaurus"},
    {"alnair", "Al Na'ir"},
    {"kausaust", "Kaus Australis"},
    {"zubenubi", "Zubenelgenubi"},
    {"zubenelgenubi", "Zubenelgenubi"},
    {"agena", "Hadar"},
    {"benetnasch", "Alkaid"},
    {"benetnash", "Alkaid"},
    {"etamin", "Eltanin"},
    {"eltamin", "Eltanin"},
    {"adara", "Adhara"},
    {"mirphak", "Mirfak"},
    {"alsuhail", "Suhail"},
    {"shedar", "Schedar"},
    {"schedir", "Schedar"},
    {"denebkaitos", "Diphda"},
    {"gemma", "Alphecca"},
    {"alphekka", "Alphecca"},
    {"rasalague", "Rasalhague"},
    {"gienahcorvi", "Gienah"},
    {"alnath", "Elnath"},
    {"sirrah", "Alpheratz"},
    {"alpheraz", "Alpheratz"},
    {"northstar", "Polaris"},
    {"polestar", "Polaris"},
};

}  // namespace

std::span<const Body> Bodies() {
  static const std::vector<Body> bodies = MakeBodies();
  return bodies;
}

std::optional<Body> FindBody(std::string_view name) {
  std::string folded = Folded(name);
  if (folded.empty()) return std::nullopt;
  for (const auto& [alternative, canonical] : kAlternatives)
    if (folded == alternative) folded = Folded(canonical);
  const auto bodies = Bodies();
  auto it = std::find_if(bodies.begin(), bodies.end(),
                         [&](const Body& b) { return Folded(b.Name) == folded; });
  if (it == bodies.end()) return std::nullopt;
  return *it;
}

}  // namespace sextaro::almanac
