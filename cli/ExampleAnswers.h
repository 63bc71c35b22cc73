// What the twelve worked examples of HO-214 give as their answers, for the
// self-check of `sextaro-cli examples --check`.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "examples/ExampleTable.h"

namespace sextaro::cli {

// As the examples print them: Hc to 0.1', Zn to 0.1°, the intercept to 0.1
// nautical mile, positive toward the body.
struct ExampleAnswer {
  int HcDeg;
  double HcMin;
  double Zn;
  double InterceptNm;
};

// Index 0 is example 1.
extern const std::array<ExampleAnswer, kExampleCount> kExampleAnswers;

// One disagreement: "EXAMPLE 2-1: Hc 57°04.4' stated, 57°04.9' reduced".
struct ExampleDisagreement {
  int Number;
  std::string Text;
};

// Reduces every example by its method and compares it with `answers`; an
// answer agrees when the reduced value lies within half its last printed
// digit.
std::vector<ExampleDisagreement> CheckExamples(
    const std::array<ExampleAnswer, kExampleCount>& answers);

}  // namespace sextaro::cli
