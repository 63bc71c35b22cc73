// A hand-worked sight form checked line by line, each line recomputed as the
// form's method works it: the almanac's hourly values and the increments as
// printed, the altitude corrections, the HO-214 table entered with its own
// roundings. A line is right when it follows from the navigator's own values
// of the lines before it where the form gives them, or from the right values:
// one slip marks its own line and not every line after it, whether the
// navigator carried it on or not.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formcheck/FormLines.h"
#include "formcheck/Slips.h"
#include "formcheck/WorkForm.h"

namespace sextaro::formcheck {

enum class Verdict {
  Right,  // within the line's tolerance of the value recomputed
  Wrong,
  NotGiven,  // left blank: the value it should hold is shown
  Input,     // a starting value of a form without a sight: nothing to check it against
};

struct CheckedLine {
  Line Id;
  std::optional<double> Given;
  double Expected = 0;
  double Tolerance = 0;  // in the unit of Difference (FormLines.h)
  Verdict Result = Verdict::NotGiven;
  std::optional<Slip> LikelySlip;  // a wrong line's, when it is a common one
};

struct FormReport {
  std::vector<CheckedLine> Lines;  // every line the form has, in its order
  almanac::CalendarTime Date;      // the date times are written against
  // What makes the sight itself doubtful however right its lines are: an
  // intercept no sight gives, a body below the horizon.
  std::vector<std::string> Warnings;
};

// CheckForm
//   Notes:    Tolerances as the tables round: a tenth of a minute for the
//             almanac's values and the corrections looked up, nothing beyond
//             the last written tenth for a sum of the navigator's own values,
//             one unit of the last place for the table's entries. Throws
//             FormError for a declination beyond the table.
FormReport CheckForm(const WorkForm& form);

}  // namespace sextaro::formcheck
