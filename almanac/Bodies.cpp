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

// The letters changed, dropped, added or swapped side by side that turn a
// into b: the optimal string alignment distance (Damerau-Levenshtein without
// edits of a swapped pair), by rows.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> before(b.size() + 1);
  std::vector<std::size_t> last(b.size() + 1);
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], before[j - 2] + 1);
    }
    std::swap(before, last);
    std::swap(last, row);
  }
  return last[b.size()];
}

}  // namespace

std::span<const Body> Bodies() {
  static const std::vector<Body> kBodies = MakeBodies();
  return kBodies;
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

bool IsAries(std::string_view name) {
  const std::string folded = Folded(name);
  return folded == "aries" || folded == "firstpointofaries";
}

std::vector<std::string> NearestBodyNames(std::string_view name,
                                          std::span<const std::string_view> extraNames) {
  const std::string folded = Folded(name);
  if (folded.empty()) return {};
  // Each spelling, folded, with the name it stands for.
  std::vector<std::pair<std::string, std::string>> spellings;
  for (std::string_view extra : extraNames) spellings.emplace_back(Folded(extra), extra);
  for (const Body& b : Bodies()) spellings.emplace_back(Folded(b.Name), b.Name);
  for (const auto& [alternative, canonical] : kAlternatives)
    spellings.emplace_back(alternative, canonical);

  // About a third of the name: one edit up to five letters, two up to eight.
  const std::size_t within = folded.size() <= 5 ? 1 : folded.size() <= 8 ? 2 : 3;
  std::size_t nearest = within + 1;
  std::vector<std::string> names;
  for (const auto& [spelling, canonical] : spellings) {
    // Only the first letters typed count as one letter away.
    const bool begins = folded.size() >= 3 && spelling.starts_with(folded);
    const std::size_t distance = begins ? 1 : EditDistance(folded, spelling);
    if (distance > within || distance > nearest) continue;
    if (distance < nearest) names.clear();
    nearest = distance;
    if (names.size() < 3 && std::find(names.begin(), names.end(), canonical) == names.end())
      names.push_back(canonical);
  }
  return names;
}

}  // namespace sextaro::almanac
