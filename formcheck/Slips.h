// The slips a navigator commonly makes on a sight form, each recognised by
// the value it gives on the line where it is made.
#pragma once

#include <string>

namespace sextaro::formcheck {

enum class Slip {
  WrongDay,         // the hour's value read from the day before or after
  CorrectionSign,   // a correction applied the wrong way
  MinutesCarried,   // 60' not carried into a degree (or 100' taken for one)
  DipAdded,         // dip added instead of subtracted
  SdLeftOut,        // the semi-diameter left out of Ho
  ParallaxLeftOut,  // the parallax left out of Ho
  WestLongitude,    // LHA = GHA + west longitude
  NamesSwapped,     // the table entered under contrary names for same, or the reverse
  AdjoiningColumn,  // the table read in the next declination's column
  ZnRule,           // Zn from Z by the rule of another quadrant
  TowardAway,       // toward and away swapped
};

// "wrong_day", ...: the slip's name in JSON.
std::string SlipKey(Slip slip);
// What the navigator most likely did, and the rule: "the hour read from the
// wrong day's page".
std::string SlipText(Slip slip);

}  // namespace sextaro::formcheck
