// The terminal's key decoder fed any mix of characters, curses key codes and
// ends of the escape delay: nothing waits once the delay has ended, and a
// control sequence (Esc, "[" or "O", parameter bytes, a final byte) gives at
// most one key and types no text, however it is made up.
//
// Input: one byte that picks the mode. In mode 0 the rest is events: 0xFF and
// the next byte is a curses key code from KEY_MIN on, 0xFE the end of the
// escape delay, 0xFD and the next two bytes a character above U+00FF, any
// other byte that character. In mode 1 (CSI) or 2 (SS3) the rest is made into
// parameter bytes (0x20-0x3F but "$") and a final byte (0x40-0x7E) that
// ends the sequence.
#include <curses.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/Reference.h"
#include "terminal/KeyDecoder.h"

namespace sextaro::fuzz {
namespace {

void Append(std::vector<Key>& all, const KeyDecoder::Decoded& decoded) {
  all.insert(all.end(), decoded.Keys.begin(), decoded.Keys.end());
}

void Events(const std::uint8_t* data, std::size_t size) {
  KeyDecoder decoder;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFF && i + 1 < size) {
      decoder.Code(KEY_MIN + data[++i]);
    } else if (data[i] == 0xFE) {
      decoder.Timeout();
      if (decoder.Pending()) Fail("pending after the escape delay");
    } else if (data[i] == 0xFD && i + 2 < size) {
      decoder.Char(static_cast<char32_t>(0x100 + (data[i + 1] << 8 | data[i + 2])));
      i += 2;
    } else {
      decoder.Char(data[i]);
    }
  }
  decoder.Timeout();
  if (decoder.Pending()) Fail("pending after the escape delay");
}

void Sequence(char introducer, const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  std::string bytes = std::string("\x1B") + introducer;
  for (std::size_t i = 0; i + 1 < size; ++i) {
    // "$" ends rxvt's Shift forms (ESC [ 2 $): it is made ";" here.
    const char c = static_cast<char>(0x20 + data[i] % 0x20);
    bytes += c == '$' ? ';' : c;
  }
  bytes += static_cast<char>(0x40 + data[size - 1] % 0x3F);

  KeyDecoder decoder;
  std::vector<Key> keys;
  for (char c : bytes) Append(keys, decoder.Char(static_cast<unsigned char>(c)));
  Append(keys, decoder.Timeout());
  if (keys.size() > 1) Fail(std::to_string(keys.size()) + " keys from " + Shown(bytes));
  // The application keypad's ESC O j to ESC O y, ESC O X and ESC O M are
  // characters, without parameters only.
  const bool keypad = introducer == 'O' && bytes.size() == 3;
  if (keys.size() == 1 && !keys::IsExtended(keys[0]) && !keypad) {
    Fail("text typed by " + Shown(bytes));
  }
}

}  // namespace
}  // namespace sextaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sextaro::fuzz;
  if (size < 1) return 0;
  switch (data[0] % 3) {
    case 0:
      Events(data + 1, size - 1);
      break;
    case 1:
      Sequence('[', data + 1, size - 1);
      break;
    default:
      Sequence('O', data + 1, size - 1);
      break;
  }
  return 0;
}
