// The rounding rules the workflows share. floor(x * k + 0.5) / k rounds
// halves toward plus infinity, also for negative values.
#pragma once

namespace sextaro {

// Whole degrees: 30.5 gives 31, -30.5 gives -30.
double RoundWhole(double x);
// The nearest tenth of a minute of arc, in degrees.
double RoundTenthMinute(double x);
// The nearest tenth of a degree.
double RoundTenthDegree(double x);
// A menu choice: the nearest whole number, an exact half to the even neighbour.
double RoundChoice(double x);

}  // namespace sextaro
