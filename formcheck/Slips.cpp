/*
 * Maps each slip to two fixed texts: a short key for JSON and a phrase for the navigator, which in
 * some cases also states the rule that was broken. The two functions share no state and do not
 * call each other, so a new slip needs a case in both.
 */
#include "formcheck/Slips.h"

#include <stdexcept>

namespace sextaro::formcheck {

std::string SlipKey(Slip slip) {
  switch (slip) {
    case Slip::WrongDay:
      return "wrong_day";
    case Slip::CorrectionSign:
      return "correction_sign";
    case Slip::MinutesCarried:
      return "minutes_carried";
    case Slip::DipAdded:
      return "dip_added";
    case Slip::SdLeftOut:
      return "sd_left_out";
    case Slip::ParallaxLeftOut:
      return "parallax_left_out";
    case Slip::WestLongitude:
      return "west_longitude";
    case Slip::NamesSwapped:
      return "names_swapped";
    case Slip::AdjoiningColumn:
      return "adjoining_column";
    case Slip::ZnRule:
      return "zn_rule";
    case Slip::TowardAway:
      return "toward_away";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler that
  // checks enum switches can still point out a slip left without a case.
  throw std::logic_error("a slip without a name");
}

std::string SlipText(Slip slip) {
  switch (slip) {
    case Slip::WrongDay:
      return "the hour read from the wrong day's page";
    case Slip::CorrectionSign:
      return "a correction applied with the wrong sign";
    case Slip::MinutesCarried:
      return "minutes carried wrongly (60' make a degree)";
    case Slip::DipAdded:
      return "dip added (it is always subtracted)";
    case Slip::SdLeftOut:
      return "the semi-diameter left out";
    case Slip::ParallaxLeftOut:
      return "the parallax left out";
    case Slip::WestLongitude:
      return "LHA from a west longitude the wrong way (west is subtracted)";
    case Slip::NamesSwapped:
      return "contrary and same names swapped";
    case Slip::AdjoiningColumn:
      return "read in the adjoining declination's column";
    case Slip::ZnRule:
      return "the Zn rule of another quadrant (Z is from the elevated pole)";
    case Slip::TowardAway:
      return "toward and away swapped (Ho greater than Hc is toward)";
  }
  // Throwing keeps the function from running off its end without a return value, which would be
  // undefined behaviour.
  throw std::logic_error("a slip without a text");
}

}  // namespace sextaro::formcheck
