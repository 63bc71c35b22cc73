// Machine-readable output written record by record as the work goes, so a
// long run keeps nothing in memory: CSV under a fixed header, or JSON (one
// object, an array of them, or JSON Lines: an object a line).
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Options.h"

namespace sextaro::cli {

using Record = nlohmann::ordered_json;

class RecordStream {
 public:
  enum class Shape { One, Many, Lines };

  // format is Csv or Json. For CSV, `columns` is the header and the order of
  // the cells; a field a record lacks is an empty cell. JSON writes each
  // record whole, as an array when the shape is Many.
  RecordStream(std::ostream& out, OutputFormat format, Shape shape,
               std::vector<std::string> columns);

  void Write(const Record& record);
  // Closes the JSON array; CSV needs nothing more.
  void Finish();

 private:
  std::ostream& out_;
  OutputFormat format_;
  Shape shape_;
  std::vector<std::string> columns_;
  int written_ = 0;
};

}  // namespace sextaro::cli
