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

// The fields of `text`, and whether it ends inside a quoted field.
struct Split {
  std::vector<std::string> Fields;
  bool OpenQuote = false;
};

Split SplitRecord(std::string_view text) {
  Split split;
  std::string field;
  bool quoted = false;      // inside a quoted field
  bool was_quoted = false;  // the field began with a quote
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && !was_quoted && field.find_first_not_of(kBlanks) == std::string::npos) {
      field.clear();
      quoted = true;
      was_quoted = true;
    } else if (c == ',') {
      split.Fields.push_back(was_quoted ? field : Trimmed(field));
      field.clear();
      was_quoted = false;
    } else if (!was_quoted || (c != ' ' && c != '\t')) {
      field += c;
    }
  }
  split.Fields.push_back(was_quoted ? field : Trimmed(field));
  split.OpenQuote = quoted;
  return split;
}

}  // namespace

std::vector<std::string> SplitCsvLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return SplitRecord(line).Fields;
}

bool CsvReader::Next(std::vector<std::string>& fields) {
  std::string record;
  std::string line;
  if (!std::getline(in_, line)) return false;
  line_ = ++lines_read_;
  if (line_ == 1 && line.rfind(kByteOrderMark, 0) == 0) line.erase(0, kByteOrderMark.size());
  for (;;) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    record += line;
    Split split = SplitRecord(record);
    if (!split.OpenQuote || !std::getline(in_, line)) {
      fields = std::move(split.Fields);
      unclosed_ = split.OpenQuote;
      return true;
    }
    ++lines_read_;
    record += '\n';
  }
}

}  // namespace sextaro::cli
