// Turns what the curses reader delivers into the keys of the key buffer.
//
// Curses hands over characters, and key codes for the sequences that the
// terminal description names. Escape sequences it does not know arrive as Esc
// followed by their characters; they are taken apart here, so that none of
// them reaches the line editor as Esc and text: a sequence this decoder does
// not know either is dropped whole. Esc followed at once by a character is
// that character with Alt. A lone Esc is only known as such when nothing
// follows it within the escape delay: the reader then calls Timeout().
//
// Keys without a character are the code 0 and a scan code of the PC keyboard
// (Home 71, F1 59, Ctrl-Left 115, Alt-A 30, ...).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/Terminal.h"

namespace sextaro {

class KeyDecoder {
 public:
  // What one input completed: the keys in order, and whether something was
  // dropped on the way (the reader beeps).
  struct Decoded {
    std::vector<Key> Keys;
    bool Dropped = false;
  };

  // A character as curses read it (Unicode).
  Decoded Char(char32_t c);
  // A curses key code (KEY_HOME, KEY_F(1), a code bound below, ...).
  Decoded Code(int code);
  // Nothing followed within the escape delay: a lone Esc is the Esc key, an
  // unfinished sequence is dropped.
  Decoded Timeout();
  // Whether an Esc or an unfinished sequence waits for what follows it.
  bool Pending() const { return state_ != State::Idle; }

  // Makes a curses code that stands for an extended terminfo key name, such
  // as "kLFT5" (Ctrl-Left) or "kEND" (Shift-End), give that key. False when
  // the name is not one of the modified cursor and editing keys.
  bool BindCapability(int code, std::string_view name);

 private:
  enum class State { Idle, Escape, Csi, Ss3, LinuxFunction };
  // A modified cursor or editing key: its place in the decoder's table of
  // such keys, and its modifiers.
  struct Binding {
    int Key;
    int Modifiers;
  };

  // What character `c` does in the state the decoder is in: one step each.
  void Step(char32_t c, Decoded& out);
  void StepIdle(char32_t c, Decoded& out);
  void StepEscape(char32_t c, Decoded& out);
  // Within ESC [ or ESC O, up to its final byte.
  void StepSequence(char32_t c, Decoded& out);
  void StepLinuxFunction(char32_t c, Decoded& out);
  void Reset();
  // The key of the sequence that final ends.
  std::optional<Key> FinishSequence(char32_t final) const;
  std::optional<Key> FromCode(int code, bool alt) const;

  State state_ = State::Idle;
  // An Esc before the sequence: the key comes with Alt.
  bool alt_ = false;
  std::string params_;
  // The sequence is no key, whatever ends it.
  bool noKey_ = false;
  std::map<int, Binding> bound_;
};

}  // namespace sextaro
