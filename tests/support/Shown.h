// The texts the tests compare: what a display routine or a PRINT USING field
// makes of a value.
#pragma once

#include <string>
#include <string_view>

#include "console/NumberFormat.h"
#include "console/Screen.h"
#include "tests/support/ScreenText.h"

namespace sextaro::testing {

// The text a display routine prints for x on an empty screen, "°" for the
// degree byte, blanks kept.
inline std::string Shown(void (*print)(Screen&, double), double x) {
  Screen screen;
  print(screen, x);
  return Readable(screen.RowText(1).substr(0, screen.CursorColumn() - 1));
}

// x in the format, as PRINT USING gives it.
inline std::string Field(std::string_view format, double x) {
  return FieldText(format, x);
}

}  // namespace sextaro::testing
