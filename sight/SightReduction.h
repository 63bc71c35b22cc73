// Main-menu entries 2, 3 and 4: a sight reduced to a line of position by the
// intercept method, with the d correction, also the t correction, and also the
// L correction.
#pragma once

namespace sextaro {

class Console;
struct Worksheet;

void ReduceSightD(Console& con, Worksheet& ws);
void ReduceSightDT(Console& con, Worksheet& ws);
void ReduceSightDTL(Console& con, Worksheet& ws);

}  // namespace sextaro
