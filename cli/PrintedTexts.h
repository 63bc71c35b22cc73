// Texts printed once and looked up after: for the many rows that show the
// same few hundred values (a table's minutes, hour angles and differences).
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace sextaro::cli {

// A slot per key holds a value and the text printed for it. A value other
// than the one its key's slot holds is printed and takes the slot, so any key
// gives the right text; a key that tells the usual values apart makes each
// one's text once. Keys wrap round the slots. A text too long for a slot, or
// an empty one, is printed each time it is asked for.
template <class V>
class PrintedTexts {
 public:
  explicit PrintedTexts(std::size_t slots) : slots_(slots) {}

  // The text print(text, value) appends to an empty string, for the value;
  // valid until the next call.
  template <class Print>
  std::string_view TextOf(std::size_t key, const V& value, Print print) {
    // A key in range needs no division (which would cost more than the rest).
    Slot& slot = slots_[key < slots_.size() ? key : key % slots_.size()];
    if (slot.Size != 0 && Same(slot.Value, value)) return {slot.Text.data(), slot.Size};
    printed_.clear();
    print(printed_, value);
    slot.Size = 0;
    if (printed_.size() <= slot.Text.size()) {
      std::copy(printed_.begin(), printed_.end(), slot.Text.begin());
      slot.Size = static_cast<std::uint8_t>(printed_.size());
      slot.Value = value;
    }
    return printed_;
  }

 private:
  // The very value: -0 is not 0 (a field may show its sign).
  static bool Same(const V& a, const V& b) {
    if constexpr (std::is_same_v<V, double>) {
      return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    } else {
      return a == b;
    }
  }

  struct Slot {
    V Value{};
    std::uint8_t Size = 0;  // none kept when 0
    std::array<char, 15> Text{};
  };
  std::vector<Slot> slots_;
  std::string printed_;
};

}  // namespace sextaro::cli
