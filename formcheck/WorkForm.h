// A sight form as the navigator filled it in: what was observed, the DR and
// the method, and the lines worked by hand, each of them optional.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "almanac/Almanac.h"
#include "almanac/Calendar.h"
#include "fix/AltitudeCorrections.h"
#include "formcheck/FormLines.h"
#include "worksheet/SightEntries.h"

namespace sextaro::formcheck {

// A form that cannot be read or worked, where ("form.toml:23:12") and why
// ("dec: a declination needs its name, N or S").
class FormError : public std::runtime_error {
 public:
  FormError(const std::string& where, const std::string& problem)
      : std::runtime_error(where + ": " + problem) {}
};

// What was observed, from which the almanac lines and Ho are worked.
struct Observed {
  almanac::CalendarTime Date;   // the UT date of the watch time, at 0h
  double WatchSeconds = 0;      // the watch's reading, seconds from 0h of Date
  double WatchFastSeconds = 0;  // the watch error: positive when it is fast
  almanac::Body Body;
  fix::Limb ObservedLimb = fix::Limb::Center;
  double HsDeg = 0;
  double IndexErrorArcmin = 0;  // positive on the arc
  double HeightOfEyeM = 0;
  double TemperatureC = 10;
  double PressureHpa = 1010;
};

// A line the navigator wrote: its value (FormLines.h's units) and, for the
// messages, where it stands ("form.toml:23:12").
struct Given {
  double Value = 0;
  std::string Where;
};

struct WorkForm {
  std::string Name;  // the file's name as given, or "example 5 (EXAMPLE 3 of HO-214)"
  sextaro::Method Method = sextaro::Method::D;
  // Without a sight the form starts from its gha, dec and ho as written.
  std::optional<Observed> Sight;
  double DrLatDeg = 0;  // north positive
  double DrLonDeg = 0;  // east positive
  std::array<std::optional<Given>, kLineCount> Lines;

  const std::optional<Given>& At(Line line) const { return Lines[static_cast<std::size_t>(line)]; }
  std::optional<Given>& At(Line line) { return Lines[static_cast<std::size_t>(line)]; }
};

// The method a form's word names (sextaro::MethodWord's), or none.
std::optional<sextaro::Method> MethodOfWord(const std::string& word);

}  // namespace sextaro::formcheck

namespace sextaro::formcheck {

// Why `line` has no place on this form: a line of another kind of body or of
// another method, or one worked from a sight the form does not have. None
// when the line belongs on it.
std::optional<std::string> NotOnForm(Line line, const WorkForm& form);

}  // namespace sextaro::formcheck
