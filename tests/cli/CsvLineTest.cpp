#include <gtest/gtest.h>

#include <sstream>

#include "cli/CsvLine.h"

namespace sextaro::cli {
namespace {

using Fields = std::vector<std::string>;

TEST(SplitCsvLine, FieldsTrimmedAndQuoted) {
  EXPECT_EQ(SplitCsvLine("39 12 S, 43 45 W ,dt"), (Fields{"39 12 S", "43 45 W", "dt"}));
  EXPECT_EQ(SplitCsvLine("\"41\xC2\xB0"
                         "17.5'N\",\"a, \"\"b\"\"\""),
            (Fields{"41\xC2\xB0"
                    "17.5'N",
                    "a, \"b\""}));
  EXPECT_EQ(SplitCsvLine("a,,b\r"), (Fields{"a", "", "b"}));
  EXPECT_EQ(SplitCsvLine(""), (Fields{""}));
  // A quote opens a quoted field only at its start; elsewhere it is a mark of
  // seconds, and blanks after the closing quote go.
  EXPECT_EQ(SplitCsvLine("41 17 30\"N, \" 5 \" ,x"), (Fields{"41 17 30\"N", " 5 ", "x"}));
}

// What a spreadsheet writes: a byte-order mark, CR LF line ends and a note
// over two lines in its quotes; each record knows the line it starts on.
TEST(CsvReader, ReadsRecordsAsSpreadsheetsWriteThem) {
  std::istringstream in(
      "\xEF\xBB\xBFlat,note\r\n"
      "39 12 S,\"first\r\nsecond, \"\"quoted\"\"\"\r\n"
      "40N,\r\n"
      "41N,\"never closed\nto the end");
  CsvReader reader(in);
  std::vector<std::pair<int, Fields>> records;
  std::vector<bool> unclosed;
  for (Fields fields; reader.Next(fields);) {
    records.emplace_back(reader.Line(), fields);
    unclosed.push_back(reader.Unclosed());
  }
  EXPECT_EQ(records, (std::vector<std::pair<int, Fields>>{
                         {1, {"lat", "note"}},
                         {2, {"39 12 S", "first\nsecond, \"quoted\""}},
                         {4, {"40N", ""}},
                         {5, {"41N", "never closed\nto the end"}},
                     }));
  EXPECT_EQ(unclosed, (std::vector<bool>{false, false, false, true}));
}

}  // namespace
}  // namespace sextaro::cli
