/*
 * Runs CheckExamples on the stored answers, where an empty list means agreement, and then on a
 * copy with three wrong values.
 */
#include <gtest/gtest.h>

#include "cli/ExampleAnswers.h"

namespace sextaro::cli {
namespace {

TEST(ExampleCheck, EveryWorkedExampleAgreesWithItsAnswers) {
  EXPECT_TRUE(CheckExamples(kExampleAnswers).empty());
}

TEST(ExampleCheck, AWrongStoredAnswerIsNamed) {
  // A copy, so the shared answers stay as they are.
  auto answers = kExampleAnswers;
  answers[0].HcMin = 56.9;          // EXAMPLE 1 gives 30°56.8'
  answers[6].Zn = 179.2;            // EXAMPLE 4-2 gives 179.1
  answers[11].InterceptNm = -20.9;  // EXAMPLE 6-3 is 20.9 NM toward
  const std::vector<ExampleDisagreement> found = CheckExamples(answers);
  // One entry per altered answer, in table order; the size is asserted before indexing.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].Text,
            "EXAMPLE 1: Hc 30\xC2\xB0"
            "56.9' stated, 30\xC2\xB0"
            "56.8' reduced");
  EXPECT_EQ(found[1].Text, "EXAMPLE 4-2: Zn 179.2\xC2\xB0 stated, 179.1\xC2\xB0 reduced");
  EXPECT_EQ(found[2].Text, "EXAMPLE 6-3: intercept -20.9 NM stated, 20.9 NM reduced");
}

}  // namespace
}  // namespace sextaro::cli
