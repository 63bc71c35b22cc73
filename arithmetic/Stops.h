// The two ways a run stops other than the menu's exit: Ctrl-Break and a
// failed arithmetic operation. Both unwind to the driver, which prints the
// exit step.
#pragma once

#include <string>

namespace sextaro {

// Thrown when Ctrl-Break (or Ctrl-C) is seen.
struct BreakStop {};

// Thrown by FatalStop with the message to show.
struct FatalError {
  std::string Message;
};

inline constexpr const char* kDivisionByZero = "Division by zero";
inline constexpr const char* kOverflow = "Overflow";
inline constexpr const char* kIllegalFunctionCall = "Illegal function call";

[[noreturn]] inline void FatalStop(const char* message) {
  throw FatalError{message};
}

}  // namespace sextaro
