#include "navmath/RoundToTable.h"

#include <cmath>
#include <cstddef>

#include "arithmetic/Precision.h"

namespace sextaro {

namespace {

// Below this the whole and half degrees are tabulated.
constexpr double kHalfDegreeBorder = 29.25;
// What a declination beyond the end of the list is given.
constexpr double kBeyondTab = 74.5;
constexpr double kBeyondAdj = 69.5;

// The nearest millionth of a degree, halves up.
double RoundMillionth(double x) {
  return Store(std::floor(Extended{x} * 1000000 + 0.5) / 1000000);
}

}  // namespace

// RoundToTable
//   Given:    wv.ExactDec, degrees, never negative
//   Returned: wv.ExactDec rounded to a millionth of a degree (in place);
//             wv.TabDec, the tabulated declination nearest to it;
//             wv.AdjDec, the other tabulated neighbour, on the side of ExactDec;
//             wv.DecIncrement, |ExactDec - TabDec| to the nearest 0.1', degrees
//   Notes:    Below 29.25 the whole and half degrees are tabulated; a value on
//             a quarter point goes up, and a tabulated value has the upper
//             neighbour as adjoining (15 gives 15.5). From 29.25 on the list
//             decides; a value on a midpoint goes up, and a tabulated value has
//             the lower neighbour as adjoining (30 gives 29). Above 74.5 the
//             result is 74.5 with 69.5.
void RoundToTable(WorkingValues& wv) {
  wv.ExactDec = RoundMillionth(wv.ExactDec);
  const double exact = wv.ExactDec;

  // Whole degrees and the fraction, the fraction again to a millionth.
  const double whole = std::trunc(exact);
  const double fraction = RoundMillionth(Store(Extended{exact} - whole));

  if (exact < kHalfDegreeBorder) {
    if (fraction < 0.25) {
      wv.TabDec = whole;
      wv.AdjDec = Store(Extended{whole} + 0.5);
    }
    if (fraction >= 0.25 && fraction < 0.5) {
      wv.TabDec = Store(Extended{whole} + 0.5);
      wv.AdjDec = whole;
    }
    if (fraction >= 0.5 && fraction < 0.75) {
      wv.TabDec = Store(Extended{whole} + 0.5);
      wv.AdjDec = Store(Extended{whole} + 1);
    }
    if (fraction >= 0.75) {
      wv.TabDec = Store(Extended{whole} + 1);
      wv.AdjDec = Store(Extended{whole} + 0.5);
    }
  } else {
    wv.TabDec = kBeyondTab;
    wv.AdjDec = kBeyondAdj;
    // The first list value at or above the exact one, and the value below it.
    for (std::size_t i = 1; i < kTableDecList.size(); ++i) {
      const double upper = kTableDecList[i];
      const double lower = kTableDecList[i - 1];
      if (exact <= upper) {
        const double gap = Store(Extended{upper} - lower);
        if (exact < Store(Extended{upper} - Extended{gap} / 2)) {
          wv.TabDec = lower;
          wv.AdjDec = upper;
        } else {
          wv.TabDec = upper;
          wv.AdjDec = lower;
        }
        break;
      }
    }
  }

  wv.DecIncrement = Store(std::floor(std::fabs(Extended{exact} - wv.TabDec) * 600 + 0.5) / 600);
}

}  // namespace sextaro
