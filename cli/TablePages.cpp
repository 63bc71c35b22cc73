#include "cli/TablePages.h"

#include <cmath>
#include <stdexcept>

#include "cli/ScreenLines.h"
#include "console/Screen.h"
#include "fix/TableMethod.h"
#include "navmath/RoundToTable.h"
#include "navmath/Rounding.h"
#include "navmath/TypedEntry.h"

namespace sextaro::cli {

using angles::AngleKind;
using angles::AngleParts;
using angles::AngleTextError;
using angles::ParseAngleParts;

namespace {

double Magnitude(const AngleParts& angle) {
  return AngleMagnitude(angle.Deg, angle.Min);
}

struct Span {
  double Low;
  double High;
};

Span SpanOf(const AngleRange& range, const char* option) {
  const double low = Magnitude(range.From);
  if (!range.To) return {low, low};
  const double high = Magnitude(*range.To);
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
  for (double half = std::ceil(span.Low * 2) / 2; half <= span.High; half += 0.5) {
    WorkingValues wv;
    wv.ExactDec = half;
    RoundToTable(wv);
    if (wv.TabDec >= span.Low && wv.TabDec <= span.High &&
        (decs.empty() || wv.TabDec != decs.back())) {
      decs.push_back(wv.TabDec);
    }
  }
  return decs;
}

// A half of a row: the altitude and Z rounded as the row prints them (0.1'
// and 0.1Â°, halves up), then Îd and Ît, the tabulated hundredths.
void PutHalf(Record& row, const std::string& prefix, double alt_deg, double delta_d, double delta_t,
             double az_deg) {
  row[prefix + "alt_deg"] = RoundTenthMinute(alt_deg);
  row[prefix + "delta_d"] = static_cast<int>(delta_d);
  row[prefix + "delta_t"] = static_cast<int>(delta_t);
  row[prefix + "az_deg"] = RoundTenthDegree(az_deg);
}

Record RowRecord(const TablePageRow& row) {
  const TableEntry& e = row.Entry;
  Record record;
  record["ha"] = row.Ha;
  if (row.ShowsWork) PutHalf(record, "", e.Alt, e.DeltaD, e.DeltaT, e.Az);
  if (row.ShowsAdj) PutHalf(record, "adj_", e.AdjAlt, e.AdjDeltaD, e.AdjDeltaT, e.AdjAz);
  return record;
}

}  // namespace

AngleRange ParseAngleRange(std::string_view text, AngleKind kind) {
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) return {ParseAngleParts(text, kind), std::nullopt};
  try {
    return {ParseAngleParts(text.substr(0, dots), kind),
            ParseAngleParts(text.substr(dots + 2), kind)};
  } catch (const AngleTextError& e) {
    // Name the whole range: which end is wrong shows from the text.
    std::string what = e.what();
    throw AngleTextError(what.substr(0, what.rfind(" in \"")), text);
  }
}

void ForEachPage(const AngleRange& lat, const AngleRange& dec, NameChoice names,
                 const std::function<void(const PageSetup&)>& page) {
  const Span lats = SpanOf(lat, "--lat");
  const Span decSpan = SpanOf(dec, "--dec");
  std::vector<double> decs;
  if (dec.To) {
    decs = TabulatedDeclinations(decSpan);
    if (decs.empty()) throw std::invalid_argument("--dec: no tabulated declination in the range");
  } else {
    if (!fix::TableTabulates(decSpan.Low)) {
      throw std::invalid_argument("--dec: " + fix::BeyondTheTable(decSpan.Low));
    }
    decs = {decSpan.Low};
  }
  std::vector<double> latitudes;
  if (lat.To) {
    for (double l = std::ceil(lats.Low); l <= lats.High; ++l) latitudes.push_back(l);
    if (latitudes.empty()) throw std::invalid_argument("--lat: no whole degree in the range");
  } else {
    latitudes = {lats.Low};
  }
  if (names == NameChoice::AsGiven && (lat.To || dec.To)) names = NameChoice::Both;
  std::vector<bool> contrary;
  if (names == NameChoice::AsGiven) {
    contrary = {lat.From.Negative != dec.From.Negative};
  } else {
    if (names != NameChoice::Contrary) contrary.push_back(false);
    if (names != NameChoice::Same) contrary.push_back(true);
  }
  for (double l : latitudes) {
    for (bool c : contrary) {
      for (double d : decs) {
        PageSetup setup;
        SetUpTablePage(setup.Working, l, d, true, c);
        setup.Contrary = c;
        page(setup);
      }
    }
  }
}

namespace {

// Prints the page into a screen model: header(screen, row) for each of the
// three header lines, then row(screen, tableRow) for each row, printed on a
// cleared line 1 of its own.
template <class Header, class Row>
void PrintPage(const PageSetup& setup, Header header, Row row) {
  Screen screen;
  PrintTablePageHeader(screen, setup.Working, setup.Contrary);
  for (int line = 1; line <= 3; ++line) header(screen, line);
  screen.SetWindow(1, 2);
  for (int ha = 0; ha <= kLastHourAngle; ++ha) {
    const TablePageRow tableRow = ComputeTablePageRow(setup.Working, ha);
    if (tableRow.Blank()) break;
    screen.ClearWindow();
    PrintTablePageRow(screen, tableRow);
    row(screen, tableRow);
  }
}

}  // namespace

PageText TypesetPage(const PageSetup& setup, bool with_data) {
  PageText text;
  PrintPage(
      setup, [&](const Screen& screen, int line) { text.Header.push_back(RowText(screen, line)); },
      [&](const Screen& screen, const TablePageRow& row) {
        text.Rows.push_back(RowText(screen, 1));
        if (with_data) text.Data.push_back(RowRecord(row));
      });
  return text;
}

void AppendPageText(const PageSetup& setup, std::string& out) {
  const auto line = [&out](const Screen& screen, int row) {
    AppendRowText(out, screen, row);
    out += '\n';
  };
  PrintPage(setup, line, [&](const Screen& screen, const TablePageRow&) { line(screen, 1); });
}

Record PageRecord(const PageSetup& setup) {
  Record record;
  record["lat_deg"] = std::fabs(setup.Working.WorkLat);
  record["dec_deg"] = setup.Working.WorkDec;
  record["adj_dec_deg"] = setup.Working.AdjDec;
  record["names"] = setup.Contrary ? "contrary" : "same";
  return record;
}

const std::vector<std::string>& RowColumns() {
  static const std::vector<std::string> columns = {
      "lat_deg", "dec_deg", "adj_dec_deg", "names",       "ha",          "alt_deg",   "delta_d",
      "delta_t", "az_deg",  "adj_alt_deg", "adj_delta_d", "adj_delta_t", "adj_az_deg"};
  return columns;
}

}  // namespace sextaro::cli
