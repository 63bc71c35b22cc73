/*
 * Holds the stated answers of the worked examples and compares the reducer's results with them.
 * CheckExamples pairs kExampleTable with the answers by index, so both must keep the same order.
 * Each value that is too far off becomes its own disagreement, so one example can yield up to
 * three.
 */
#include "cli/ExampleAnswers.h"

#include <cmath>
#include <cstdio>

#include "cli/ScreenLines.h"
#include "cli/SightResult.h"
#include "console/AngleDisplay.h"
#include "console/Screen.h"

namespace sextaro::cli {
namespace {

// Half of the last printed digit, with room for the binary fraction.
constexpr double kHalfTenth = 0.05 + 1e-9;

std::string Tenths(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// An altitude as the result screen prints it.
std::string AltitudeText(double degrees) {
  // The altitude is printed on a Screen and read back from row 1, so a message shows the same
  // digits as the result screen.
  Screen screen;
  PrintDegMinTenths(screen, degrees);
  const std::string text = RowText(screen, 1);
  return text.substr(text.find_first_not_of(' '));
}

}  // namespace

// clang-format off
const std::array<ExampleAnswer, kExampleCount> kExampleAnswers = {{
    {30, 56.8, 111.6, 23.3},   // EXAMPLE 1
    {57,  4.4, 223.4, 16.5},   // EXAMPLE 2-1
    {57, 57.0, 332.8, -7.7},   // EXAMPLE 2-2
    {22, 42.7,  76.0, -26.0},  // EXAMPLE 2-3
    {11, 24.7, 260.1, 12.0},   // EXAMPLE 3
    {22,  9.4,  48.2, -17.5},  // EXAMPLE 4-1
    {23, 11.1, 179.1, 10.8},   // EXAMPLE 4-2
    {40, 19.4, 292.8, 8.5},    // EXAMPLE 4-3
    {45, 23.8, 171.6, -7.5},   // EXAMPLE 5
    {51, 11.3,  93.1, -23.9},  // EXAMPLE 6-1
    {37, 17.8, 216.9, 8.5},    // EXAMPLE 6-2
    {30,  5.6, 319.4, 20.9},   // EXAMPLE 6-3
}};
// clang-format on

std::vector<ExampleDisagreement> CheckExamples(
    const std::array<ExampleAnswer, kExampleCount>& answers) {
  std::vector<ExampleDisagreement> disagreements;
  for (int number = 1; number <= kExampleCount; ++number) {
    const Example& example = kExampleTable[static_cast<std::size_t>(number - 1)];
    const ExampleAnswer& answer = answers[static_cast<std::size_t>(number - 1)];
    const SightReduction sr = ReduceEntries(example.Entries, example.Method, true).Result;
    const std::string title = example.Title;
    auto disagree = [&](const std::string& what, const std::string& stated,
                        const std::string& reduced) {
      disagreements.push_back(
          {number, title + ": " + what + " " + stated + " stated, " + reduced + " reduced"});
    };
    // Minutes become a fraction of a degree: 57° 4.4' is 57 + 4.4 / 60 = 57.0733°.
    const double statedHc = answer.HcDeg + answer.HcMin / 60;
    // The difference is turned back to minutes: 57°04.44' is 0.04' from 57°04.4' and agrees, while
    // 57°04.9' is 0.5' off and is told.
    if (std::fabs(statedHc - sr.Hc) * 60 > kHalfTenth) {
      disagree("Hc", AltitudeText(statedHc), AltitudeText(sr.Hc));
    }
    if (std::fabs(answer.Zn - sr.Zn) > kHalfTenth) {
      disagree("Zn", Tenths(answer.Zn) + "\xC2\xB0", Tenths(sr.Zn) + "\xC2\xB0");
    }
    // Degrees become nautical miles with the sign turned: Hc below Ho by 0.2° gives +12 NM, toward
    // the body.
    const double intercept = -60 * sr.HcMinusHo;
    if (std::fabs(answer.InterceptNm - intercept) > kHalfTenth) {
      disagree("intercept", Tenths(answer.InterceptNm) + " NM", Tenths(intercept) + " NM");
    }
  }
  return disagreements;
}

}  // namespace sextaro::cli
