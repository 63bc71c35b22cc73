// Random answers to the program's prompts, as the keys that type them: menu
// choices, numbers of every form the entry accepts (and some it refuses),
// names, Y/N answers and garbage, typed straight or with editing keys on the
// way.
//
// No line holds an "I" or more than one "N" (either case), so that nothing
// typed can show on the screen as INF or NAN; the letters of the fatal
// messages cannot be typed either.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "console/Terminal.h"

namespace sextaro::testing {

class RandomEntries {
 public:
  // One run in three is hostile: half its numbers are of absurd magnitude.
  explicit RandomEntries(std::uint64_t seed) : rng_(seed), hostile_(OneIn(3)) {}

  // 0 to n - 1.
  std::uint64_t Below(std::uint64_t n) { return rng_() % n; }
  bool OneIn(std::uint64_t n) { return Below(n) == 0; }

  // Whole entry lines, Enter included.
  std::vector<Key> MenuChoice();
  std::vector<Key> ExampleChoice();
  std::vector<Key> StarIdChoice();
  std::vector<Key> Number();
  std::vector<Key> Name();
  std::vector<Key> YesNo();
  std::vector<Key> AnyLine();

  // One key at "PRESS 'Y' TO CONTINUE": mostly Y or y.
  Key KeyForY();
  // Any one key: a character, Enter, Esc or a key without a character.
  Key AnyKey();

 private:
  template <std::size_t N>
  const char* Pick(const char* const (&texts)[N]) {
    return texts[Below(N)];
  }
  std::string Digits(int count);
  std::string NumberText();
  std::string NameText();
  std::string Garbage();
  // The keys that type the text and end the line, now and then with editing
  // keys, refused keys or a Ctrl-C mixed in.
  std::vector<Key> Typed(const std::string& text);
  Key EditingKey();

  std::mt19937_64 rng_;
  bool hostile_;
};

}  // namespace sextaro::testing
