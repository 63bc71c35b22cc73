// The interactive program's worked examples (menu 8) as sight forms: each
// filled in from its reduction as the menu shows it, every line right, and
// written as a TOML form a navigator can start from.
#pragma once

#include <ostream>

#include "formcheck/WorkForm.h"

namespace sextaro::formcheck {

// Example `number`, 1 to kExampleCount: its DR, GHA, declination and Ho as
// the form's starting values, and every line of its method filled in.
WorkForm ExampleForm(int number);

// The form as a TOML work form with its keys as the man page documents them,
// angles in the navigator's notation ("131°01.1'", "14°55.3'S").
void WriteExampleForm(std::ostream& out, int number);

}  // namespace sextaro::formcheck
