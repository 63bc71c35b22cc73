/*
 * Works out which table pages a latitude, a declination and a choice of names ask for, and
 * produces each page as text or data. RangesOf expands the ranges into lists, ForEachPage walks
 * them and sets up each page, and a PageMaker prints the header through a Screen and the rows
 * through its TablePageRows. One PageMaker can serve many pages, but its row source has to be
 * started on a page before rows are read. Errors in a range are thrown as "option: problem", and
 * the table command splits the message at the first colon and space.
 */
#include "cli/TablePages.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "cli/ScreenLines.h"
#include "console/Screen.h"
#include "fix/TableMethod.h"
#include "navmath/RoundToTable.h"
#include "navmath/TypedEntry.h"

namespace sextaro::cli {

using angles::AngleKind;
using angles::AngleParts;
using angles::AngleTextError;
using angles::ParseAngleParts;

namespace {

// The sign is left out: the names are compared separately, through Negative.
double Magnitude(const AngleParts& angle) {
  return AngleMagnitude(angle.Deg, angle.Min);
}

// Magnitudes in degrees, both ends included, with Low no greater than High.
struct Span {
  double Low;
  double High;
};

// A single angle becomes a span whose ends are equal. For a range the names are checked before the
// direction.
Span SpanOf(const AngleRange& range, const char* option) {
  const double low = Magnitude(range.From);
  if (!range.To) return {low, low};
  const double high = Magnitude(*range.To);
  // Zero belongs to either name, so a range that starts or ends at 0 may have ends of different
  // sign.
  if (range.From.Negative != range.To->Negative && low != 0 && high != 0) {
    throw std::invalid_argument(std::string(option) + ": a range keeps one name");
  }
  if (high < low) throw std::invalid_argument(std::string(option) + ": a range runs upward");
  return {low, high};
}

// The tabulated declinations from low to high: each half degree rounded to the
// table, every distinct value that stays in the range.
std::vector<double> TabulatedDeclinations(Span span) {
  std::vector<double> decs;
  // Starts at the first half degree not below Low: 10.2 gives ceil(20.4) / 2 = 10.5. Halves are
  // exact in binary, so the steps gather no error.
  for (double half = std::ceil(span.Low * 2) / 2; half <= span.High; half += 0.5) {
    WorkingValues wv;
    wv.ExactDec = half;
    RoundToTable(wv);
    // Rounding can carry a half degree out of the range or onto the value before it. Comparing
    // with the last one kept is enough, as long as the rounded values come in upward order.
    if (wv.TabDec >= span.Low && wv.TabDec <= span.High &&
        (decs.empty() || wv.TabDec != decs.back())) {
      decs.push_back(wv.TabDec);
    }
  }
  return decs;
}

// A half of a row as it is printed: the altitude and Z, then Δd and Δt, the
// tabulated hundredths.
void PutHalf(Record& row, const std::string& prefix, const TablePageHalf& half) {
  row[prefix + "alt_deg"] = half.AltDegrees();
  row[prefix + "delta_d"] = half.DeltaD;
  row[prefix + "delta_t"] = half.DeltaT;
  row[prefix + "az_deg"] = half.Az;
}

// A half that is not shown adds no keys, so a record may lack the plain or the "adj_" fields.
Record RowRecord(const TablePageRow& row) {
  Record record;
  record["ha"] = row.Ha;
  if (row.Work.Shown) PutHalf(record, "", row.Work);
  if (row.Adj.Shown) PutHalf(record, "adj_", row.Adj);
  return record;
}

// The header's three lines, as the core prints them on the screen.
template <class Line>
void PrintHeader(const PageSetup& setup, Line line) {
  // All three lines are read from one screen, printed once.
  Screen screen;
  PrintTablePageHeader(screen, setup.Working, setup.Contrary);
  for (int row = 1; row <= 3; ++row) line(screen, row);
}

}  // namespace

// Without ".." the text is one angle and To stays empty, which later code takes to mean a single
// value. With it, the first ".." divides the text.
AngleRange ParseAngleRange(std::string_view text, AngleKind kind) {
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) return {ParseAngleParts(text, kind), std::nullopt};
  try {
    return {ParseAngleParts(text.substr(0, dots), kind),
            ParseAngleParts(text.substr(dots + 2), kind)};
  } catch (const AngleTextError& e) {
    // Name the whole range: which end is wrong shows from the text.
    std::string what = e.what();
    // Cuts off the part that quotes one end, since the new error is given the whole text. If that
    // part is absent, rfind gives npos and the message is kept whole.
    throw AngleTextError(what.substr(0, what.rfind(" in \"")), text);
  }
}

// The lists come back non-empty, because a range that yields no value throws. The declination is
// examined before the latitude, so its error is reported first when both are wrong.
PageRanges RangesOf(const AngleRange& lat, const AngleRange& dec, NameChoice names) {
  const Span lats = SpanOf(lat, "--lat");
  const Span decSpan = SpanOf(dec, "--dec");
  PageRanges ranges;
  if (dec.To) {
    ranges.Declinations = TabulatedDeclinations(decSpan);
    if (ranges.Declinations.empty()) {
      throw std::invalid_argument("--dec: no tabulated declination in the range");
    }
  } else {
    // A single declination is checked against the table but kept as given, not rounded here.
    if (!fix::TableTabulates(decSpan.Low)) {
      throw std::invalid_argument("--dec: " + fix::BeyondTheTable(decSpan.Low));
    }
    ranges.Declinations = {decSpan.Low};
  }
  if (lat.To) {
    // Starts at the first whole degree not below Low: 30.5 to 33.2 gives 31, 32 and 33.
    for (double l = std::ceil(lats.Low); l <= lats.High; ++l) ranges.Latitudes.push_back(l);
    if (ranges.Latitudes.empty()) {
      throw std::invalid_argument("--lat: no whole degree in the range");
    }
  } else {
    ranges.Latitudes = {lats.Low};
  }
  // One range is enough to ask for both names, even if the other angle is single. An explicit
  // choice is left alone.
  if (names == NameChoice::AsGiven && (lat.To || dec.To)) names = NameChoice::Both;
  if (names == NameChoice::AsGiven) {
    // With two single angles the names are contrary when one is negative and the other is not: 31N
    // with 15.5S gives one contrary page.
    ranges.Contrary = {lat.From.Negative != dec.From.Negative};
  } else {
    // Both passes this test and the next, which puts the same-name pages first.
    if (names != NameChoice::Contrary) ranges.Contrary.push_back(false);
    if (names != NameChoice::Same) ranges.Contrary.push_back(true);
  }
  return ranges;
}

PageSetup SetUpPage(double lat, double dec, bool contrary) {
  PageSetup setup;
  SetUpTablePage(setup.Working, lat, dec, true, contrary);
  setup.Contrary = contrary;
  return setup;
}

void ForEachPage(const AngleRange& lat, const AngleRange& dec, NameChoice names,
                 const std::function<void(const PageSetup&)>& page) {
  const PageRanges ranges = RangesOf(lat, dec, names);
  for (double l : ranges.Latitudes) {
    for (bool c : ranges.Contrary) {
      // The declination changes fastest, so neighbouring pages mostly share latitude and names,
      // which suits a PageMaker that reuses work from the page before.
      for (double d : ranges.Declinations) page(SetUpPage(l, d, c));
    }
  }
}

template <class Row>
void PageMaker::ForEachRow(const PageSetup& setup, Row row) {
  // Must come before the first Row call, as the rows are taken from the page started here.
  rows_.StartPage(setup.Working);
  for (int ha = 0; ha <= kLastHourAngle; ++ha) {
    const TablePageRow tableRow = rows_.Row(ha);
    if (tableRow.Blank()) break;
    row(tableRow);
  }
}

// Stops at the first row without a working half, even if that row still has an adjacent one. The
// index in the result is therefore the hour angle in degrees.
std::vector<TablePageHalf> PageMaker::WorkingColumn(const PageSetup& setup) {
  std::vector<TablePageHalf> halves;
  rows_.StartPage(setup.Working);
  for (int ha = 0; ha <= kLastHourAngle; ++ha) {
    const TablePageHalf half = rows_.Row(ha).Work;
    // The altitude only falls as the hour angle grows from the meridian.
    if (!half.Shown) break;
    halves.push_back(half);
  }
  return halves;
}

void PageMaker::AppendText(const PageSetup& setup, std::string& out) {
  PrintHeader(setup, [&out](const Screen& screen, int row) {
    AppendRowText(out, screen, row);
    out += '\n';
  });
  // Rows go straight into out through the row writer, with no string made for each, unlike in
  // Typeset.
  ForEachRow(setup, [&](const TablePageRow& row) { rowWriter_.Append(out, row); });
}

// Header and Rows hold lines without their line ends. Data stays empty unless withData is set, and
// then has one record for each entry of Rows, in the same order.
PageText PageMaker::Typeset(const PageSetup& setup, bool withData) {
  PageText text;
  PrintHeader(setup, [&text](const Screen& screen, int row) {
    text.Header.push_back(RowText(screen, row));
  });
  ForEachRow(setup, [&](const TablePageRow& row) {
    std::string line;
    PrintedLines lines(line);
    PrintTablePageRow(lines, row);
    line.pop_back();  // the line end
    text.Rows.push_back(std::move(line));
    if (withData) text.Data.push_back(RowRecord(row));
  });
  return text;
}

void AppendPageText(const PageSetup& setup, std::string& out) {
  PageMaker().AppendText(setup, out);
}

PageText TypesetPage(const PageSetup& setup, bool withData) {
  return PageMaker().Typeset(setup, withData);
}

// The latitude is written as a magnitude, so the page's relation of names is told by the "names"
// field alone.
Record PageRecord(const PageSetup& setup) {
  Record record;
  record["lat_deg"] = std::fabs(setup.Working.WorkLat);
  record["dec_deg"] = setup.Working.WorkDec;
  record["adj_dec_deg"] = setup.Working.AdjDec;
  record["names"] = setup.Contrary ? "contrary" : "same";
  return record;
}

// The names must match the keys of PageRecord and RowRecord, with the "adj_" ones formed by
// PutHalf from its prefix.
const std::vector<std::string>& RowColumns() {
  static const std::vector<std::string> kColumns = {
      "lat_deg", "dec_deg", "adj_dec_deg", "names",       "ha",          "alt_deg",   "delta_d",
      "delta_t", "az_deg",  "adj_alt_deg", "adj_delta_d", "adj_delta_t", "adj_az_deg"};
  return kColumns;
}

}  // namespace sextaro::cli
