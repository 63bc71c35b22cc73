// Main-menu entry 8: twelve worked examples from HO-214, loaded into the
// sight entries so that the matching reduction reproduces them.
#pragma once

#include <string>

namespace sextaro {

class Console;
struct Worksheet;

void ExamplesMenu(Console& con, Worksheet& ws);
// The examples menu's line of example number (1 to 12).
std::string ExampleMenuLine(int number);
// Copies example number (1 to 12) into the fourteen sight entries.
void LoadExample(Worksheet& ws, int number);

}  // namespace sextaro
