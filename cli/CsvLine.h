// The records of a CSV file, as spreadsheets write them.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace sextaro::cli {

// Fields separated by commas, blanks around them dropped. A field whose first
// character (after blanks) is a double quote is quoted: it may hold commas
// and line ends, and "" in it is one quote; a quote anywhere else is itself
// (41°17'30"N). A CR at the end (of a CR LF line end) is dropped.
std::vector<std::string> SplitCsvLine(std::string_view line);

// Reads a CSV file record by record: a UTF-8 byte-order mark at its start is
// skipped, lines may end in CR LF, and a quoted field may go on over lines.
class CsvReader {
 public:
  explicit CsvReader(std::istream& in) : in_(in) {}

  // The next record's fields; false at the end of the file.
  bool Next(std::vector<std::string>& fields);

  // The line the last record read starts on, from 1.
  int Line() const { return line_; }

  // Whether the last record ended the file inside a quoted field.
  bool Unclosed() const { return unclosed_; }

 private:
  std::istream& in_;
  int line_ = 0;
  int linesRead_ = 0;
  bool unclosed_ = false;
};

}  // namespace sextaro::cli
