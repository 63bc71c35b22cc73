/*
 * Writes records to a stream one at a time, as CSV rows or as JSON. The constructor writes what
 * stands before the first record, Write adds a record and counts it, and Finish closes the output,
 * so they must run in that order, with Finish once at the end. No record is kept, only the count.
 */
#include "cli/Records.h"

#include <sstream>

#include "cli/JsonWriter.h"

namespace sextaro::cli {
namespace {

// A CSV cell: numbers as JSON writes them, texts quoted when they hold a
// comma or a quote.
std::string Cell(const Record& value) {
  if (value.is_null()) return "";
  if (!value.is_string()) {
    std::ostringstream number;
    WriteJson(number, value);
    return number.str();
  }
  const std::string& text = value.get_ref<const std::string&>();
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // A quote within the text is doubled, so 5"6 becomes "5""6".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

RecordStream::RecordStream(std::ostream& out, OutputFormat format, Shape shape,
                           std::vector<std::string> columns)
    : out_(out), format_(format), shape_(shape), columns_(std::move(columns)) {
  if (format_ == OutputFormat::Csv) {
    for (std::size_t i = 0; i < columns_.size(); ++i) out_ << (i ? "," : "") << columns_[i];
    out_ << '\n';
  } else if (shape_ == Shape::Many) {
    out_ << '[';
  }
}

void RecordStream::Write(const Record& record) {
  if (format_ == OutputFormat::Csv) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      out_ << (i ? "," : "");
      auto field = record.find(columns_[i]);
      if (field != record.end()) out_ << Cell(*field);
    }
    out_ << '\n';
  } else if (shape_ == Shape::Many) {
    // The separator goes before a record, since Write cannot tell which one is the last.
    out_ << (written_ ? ",\n  " : "\n  ");
    WriteJson(out_, record, 1);
  } else if (shape_ == Shape::Lines) {
    WriteJsonLine(out_, record);
  } else {
    WriteJsonDocument(out_, record);
  }
  ++written_;
}

void RecordStream::Finish() {
  // With no record written the opening bracket still stands alone, and the output is [] on one
  // line.
  if (format_ == OutputFormat::Json && shape_ == Shape::Many) out_ << (written_ ? "\n]\n" : "]\n");
}

}  // namespace sextaro::cli
