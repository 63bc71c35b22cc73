// The JSON writer: numbers without float noise that read back to the rounded
// value, one indentation whether a document is written whole or streamed
// record by record, and no non-finite number ever written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include "cli/JsonWriter.h"
#include "cli/Records.h"

namespace sextaro::cli {
namespace {

TEST(JsonWriterTest, NumbersAreTheShortestTextOfTheRoundedValue) {
  const struct {
    double value;
    // Two limits show in these texts: at most ten decimals and at most twelve significant digits.
    // 179.92529668984017 rounds to 179.925296690 and drops its trailing zero; 1.23456789e-7 keeps
    // four digits because the tenth decimal falls there. A negative value that rounds to zero
    // loses its sign, and 45.0 keeps one decimal, which tells it from an integer.
    const char* text;
  } cases[] = {
      {12.03599999999998, "12.036"},
      {-0.7000000000000028, "-0.7"},
      {45.0, "45.0"},
      {-0.0, "0.0"},
      {-1e-14, "0.0"},
      {8.52651282912e-13, "0.0"},
      {1.23456789e-7, "1.235e-07"},
      {45.010281873607425, "45.0102818736"},
      {179.92529668984017, "179.92529669"},
      {0.1, "0.1"},
      {2461040.123456789, "2461040.12346"},
      {1e20, "1e+20"},
  };
  for (const auto& c : cases) {
    // The tolerance below grows with the value above 10: 2461040.12346 is off by about 3.2e-6,
    // within 2.5e-5, while smaller values get the fixed 1e-10.
    const std::string text = NumberText(c.value);
    EXPECT_EQ(text, c.text) << c.value;
    // Reads back within the stated decimals and significant digits.
    EXPECT_NEAR(std::stod(text), c.value, std::fmax(std::fabs(c.value) * 1e-11, 1e-10)) << text;
  }
}

TEST(JsonWriterTest, ANonFiniteNumberIsAnInternalError) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
    std::ostringstream out;
    EXPECT_THROW(NumberText(bad), std::logic_error);
    // The bad number sits inside a nested object here and in an array below, so a check of the top
    // level would miss it. The library's own dump would write null for it without an error.
    EXPECT_THROW(WriteJsonDocument(out, nlohmann::ordered_json{{"a", {{"b", bad}}}}),
                 std::logic_error);
    EXPECT_THROW(WriteJsonDocument(out, nlohmann::json::array({1, bad})), std::logic_error);
    for (OutputFormat format : {OutputFormat::Csv, OutputFormat::Json}) {
      RecordStream records(out, format, RecordStream::Shape::Many, {"a"});
      EXPECT_THROW(records.Write(Record{{"a", bad}}), std::logic_error);
    }
  }
}

TEST(JsonWriterTest, StreamedRecordsAreIndentedAsTheWholeDocument) {
  const Record first = {{"line", 2}, {"x_deg", 1.5}, {"names", {"a", "b"}}, {"none", nullptr}};
  const Record second = {{"line", 3}, {"empty", Record::object()}, {"ok", true}};
  std::ostringstream streamed;
  RecordStream records(streamed, OutputFormat::Json, RecordStream::Shape::Many, {});
  records.Write(first);
  records.Write(second);
  // The closing bracket comes from Finish, so the texts can be compared only after it.
  records.Finish();
  std::ostringstream whole;
  WriteJsonDocument(whole, Record::array({first, second}));
  EXPECT_EQ(streamed.str(), whole.str());
  EXPECT_EQ(whole.str(),
            "[\n"
            "  {\n"
            "    \"line\": 2,\n"
            "    \"x_deg\": 1.5,\n"
            "    \"names\": [\n"
            "      \"a\",\n"
            "      \"b\"\n"
            "    ],\n"
            "    \"none\": null\n"
            "  },\n"
            "  {\n"
            "    \"line\": 3,\n"
            "    \"empty\": {},\n"
            "    \"ok\": true\n"
            "  }\n"
            "]\n");
  std::ostringstream none;
  RecordStream empty(none, OutputFormat::Json, RecordStream::Shape::Many, {});
  // With no record written, Finish alone has to produce the empty array, on one line.
  empty.Finish();
  EXPECT_EQ(none.str(), "[]\n");
}

TEST(JsonWriterTest, CsvCellsWriteNumbersAsJsonDoes) {
  std::ostringstream out;
  RecordStream records(out, OutputFormat::Csv, RecordStream::Shape::Many, {"a", "b", "c"});
  records.Write(Record{{"a", -0.7000000000000028}, {"b", "x,y"}, {"c", 7}});
  // The header and the row are both out after the first Write, without Finish. The cell holding a
  // comma is quoted, and the integer 7 gets no decimal point.
  EXPECT_EQ(out.str(), "a,b,c\n-0.7,\"x,y\",7\n");
}

}  // namespace
}  // namespace sextaro::cli
