#include "cli/CsvLine.h"

namespace sextaro::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kBlanks = " \t";

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Splits a record into fields as its text comes, a line at a time, so that a
// quoted field may go on over lines without reading the record again.
class FieldSplitter {
 public:
  void Feed(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (quoted_) {
        if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
          field_ += '"';
          ++i;
        } else if (c == '"') {
          quoted_ = false;
        } else {
          field_ += c;
        }
      } else if (c == '"' && !wasQuoted_ &&
                 field_.find_first_not_of(kBlanks) == std::string::npos) {
        field_.clear();
        quoted_ = true;
        wasQuoted_ = true;
      } else if (c == ',') {
        EndField();
      } else if (!wasQuoted_ || (c != ' ' && c != '\t')) {
        field_ += c;
      }
    }
  }

  // Inside a quoted field at the end of what was fed.
  bool InQuotes() const { return quoted_; }

  std::vector<std::string> Finish() {
    EndField();
    return std::move(fields_);
  }

 private:
  void EndField() {
    fields_.push_back(wasQuoted_ ? field_ : Trimmed(field_));
    field_.clear();
    wasQuoted_ = false;
  }

  std::vector<std::string> fields_;
  std::string field_;
  bool quoted_ = false;     // inside a quoted field
  bool wasQuoted_ = false;  // the field began with a quote
};

}  // namespace

std::vector<std::string> SplitCsvLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  FieldSplitter splitter;
  splitter.Feed(line);
  return splitter.Finish();
}

bool CsvReader::Next(std::vector<std::string>& fields) {
  std::string line;
  if (!std::getline(in_, line)) return false;
  line_ = ++linesRead_;
  if (line_ == 1 && line.rfind(kByteOrderMark, 0) == 0) line.erase(0, kByteOrderMark.size());
  FieldSplitter splitter;
  for (;;) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    splitter.Feed(line);
    if (!splitter.InQuotes() || !std::getline(in_, line)) break;
    ++linesRead_;
    splitter.Feed("\n");
  }
  unclosed_ = splitter.InQuotes();
  fields = splitter.Finish();
  return true;
}

}  // namespace sextaro::cli
