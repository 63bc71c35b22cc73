#include <gtest/gtest.h>

#include "cli/CsvLine.h"

namespace sextaro::cli {
namespace {

TEST(SplitCsvLine, FieldsTrimmedAndQuoted) {
  using Fields = std::vector<std::string>;
  EXPECT_EQ(SplitCsvLine("39 12 S, 43 45 W ,dt"), (Fields{"39 12 S", "43 45 W", "dt"}));
  EXPECT_EQ(SplitCsvLine("\"41\xC2\xB0"
                         "17.5'N\",\"a, \"\"b\"\"\""),
            (Fields{"41\xC2\xB0"
                    "17.5'N",
                    "a, \"b\""}));
  EXPECT_EQ(SplitCsvLine("a,,b\r"), (Fields{"a", "", "b"}));
  EXPECT_EQ(SplitCsvLine(""), (Fields{""}));
}

}  // namespace
}  // namespace sextaro::cli
