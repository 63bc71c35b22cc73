// A table page's rows written straight as text, each shown value printed once
// by the core's own printers and its text reused on every row that shows it.
#pragma once

#include <string>
#include <string_view>

#include "cli/PrintedTexts.h"
#include "console/AngleDisplay.h"
#include "tablepage/TablePage.h"

namespace sextaro::cli {

class TableRowWriter {
 public:
  TableRowWriter();

  // Appends the row as PrintTablePageRow prints it on a line of
  // PrintedLines: the same characters, then "\n".
  void Append(std::string& out, const TablePageRow& row);

 private:
  // The row laid out from the texts of its values; false when a text is
  // not the plain, usual width the layout takes (then the row is printed).
  bool AppendLaidOut(std::string& out, const TablePageRow& row);

  PrintedTexts<double> degrees_;
  PrintedTexts<double> minutes_;
  PrintedTexts<int> hundredths_;
  PrintedTexts<double> az_;
  PrintedTexts<double> adjAz_;
  PrintedTexts<int> haLeft_;
  PrintedTexts<int> haRight_;
};

}  // namespace sextaro::cli
