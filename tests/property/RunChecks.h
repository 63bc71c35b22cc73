// What every run of sextaro-cli must end with, whatever it was given: done
// (status 0) with JSON that parses and holds only finite numbers in their
// ranges; refused (status 2) with one line on standard error and nothing on
// standard output; or, for a fix, flagged (status 1). Never another status,
// never a signal, never slower than the time limit.
#pragma once

#include <string>
#include <vector>

#include "tests/property/CliProcess.h"

namespace sextaro::testing {

struct RunRules {
  bool MayBeFlagged = false;  // status 1 allowed (a fix whose lines disagree)
  double TimeLimitSeconds = 2;
};

// Each way the run broke the rules, in a few words; empty when it kept them.
std::vector<std::string> RuleBreaches(const CliProcessEnd& end, const RunRules& rules);

// The lines of standard error that are not warnings.
std::vector<std::string> MessageLines(const std::string& err);

}  // namespace sextaro::testing
