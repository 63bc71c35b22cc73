// HO-214 table pages as the companion prints them: the pages of a latitude
// and declination (or of ranges of them), each with the header and rows that
// the core prints for menu 1.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "angles/AngleReader.h"
#include "cli/Records.h"
#include "cli/TableRowWriter.h"
#include "tablepage/TablePage.h"

namespace sextaro::cli {

// A single angle, or a range FROM..TO of magnitudes with one name.
struct AngleRange {
  angles::AngleParts From;
  std::optional<angles::AngleParts> To;
};

// "31N", "30N..39N", "0..29.5". Throws AngleTextError.
AngleRange ParseAngleRange(std::string_view text, angles::AngleKind kind);

enum class NameChoice { AsGiven, Same, Contrary, Both };

// One page: the table's working values as menu 1 sets them up.
struct PageSetup {
  WorkingValues Working;
  bool Contrary = false;
};

// What the ranges and names ask for: each whole-degree latitude, same names
// before contrary, each tabulated declination upward. Throws
// std::invalid_argument (naming the option) for a range that holds no
// tabulated value or runs the wrong way, and for a declination beyond the
// table.
struct PageRanges {
  std::vector<double> Latitudes;
  std::vector<bool> Contrary;
  std::vector<double> Declinations;
};
PageRanges RangesOf(const AngleRange& lat, const AngleRange& dec, NameChoice names);

// The page of a latitude, a declination (both tabulated) and names.
PageSetup SetUpPage(double lat, double dec, bool contrary);

// Calls `page` for every page of RangesOf, latitude by latitude, then name by
// name, each declination upward.
void ForEachPage(const AngleRange& lat, const AngleRange& dec, NameChoice names,
                 const std::function<void(const PageSetup&)>& page);

// The page's text: its three header lines and its rows up to (not with) the
// blank row that ends it; the rows as data, one record per row.
struct PageText {
  std::vector<std::string> Header;
  std::vector<std::string> Rows;
  std::vector<Record> Data;
};
// The page's header lines and rows as text, each line ended by "\n",
// appended to out.
void AppendPageText(const PageSetup& setup, std::string& out);
PageText TypesetPage(const PageSetup& setup, bool withData);

// The same for pages one after another, as ForEachPage gives them: a page
// takes over what it shares with the page made before it.
class PageMaker {
 public:
  void AppendText(const PageSetup& setup, std::string& out);
  PageText Typeset(const PageSetup& setup, bool withData);
  // The left halves of the page's rows, from hour angle 0 while its
  // altitude is 5° or more: the working declination's column.
  std::vector<TablePageHalf> WorkingColumn(const PageSetup& setup);

 private:
  // Calls row(tableRow) for each row up to (not with) the blank one.
  template <class Row>
  void ForEachRow(const PageSetup& setup, Row row);

  TablePageRows rows_;
  TableRowWriter rowWriter_;
};

// lat_deg, dec_deg, adj_dec_deg and names of a page.
Record PageRecord(const PageSetup& setup);
// The CSV columns of a row of a volume: the page's fields, then the row's.
const std::vector<std::string>& RowColumns();

}  // namespace sextaro::cli
