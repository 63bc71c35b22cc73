#include "cli/TableRowWriter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cli/ScreenLines.h"
#include "console/NumberFormat.h"
#include "console/Screen.h"

namespace sextaro::cli {
namespace {

using namespace table_row;

// A printer with the Screen's PrintText and PrintField that appends to a
// string, for texts printed on their own.
struct AppendingPrinter {
  std::string& Text;
  void PrintText(std::string_view text) { Text += text; }
  void PrintField(const FieldFormat& format, double x) { Text += FieldText(format, x); }
};

// Printable ASCII is its own text on a line; anything else the line turns
// into UTF-8, which the laid-out row leaves to PrintedLines: such a text is
// kept as none.
void KeepPlain(std::string& text) {
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
    text.clear();
}

// A line of cells as PrintedLines fills it, for plain texts that stay on the
// row: a tab stop behind the next column would end the line there, and a text
// past column 80 would wrap, so either (or a text kept as none) makes the
// line unusable.
class RowCells {
 public:
  void Put(std::string_view text) {
    const auto at = static_cast<std::size_t>(next_ - 1);
    if (!usable_ || text.empty() || at + text.size() > cells_.size()) {
      usable_ = false;
      return;
    }
    std::copy(text.begin(), text.end(), cells_.begin() + static_cast<std::ptrdiff_t>(at));
    next_ += static_cast<int>(text.size());
  }
  void TabTo(int column) {
    if (next_ > column) {
      usable_ = false;
      return;
    }
    std::fill(cells_.begin() + (next_ - 1), cells_.begin() + (column - 1), ' ');
    next_ = column;
  }
  bool Usable() const { return usable_; }
  // The cells without their trailing blanks, as a line ends.
  std::string_view Line() const {
    std::string_view cells(cells_.data(), static_cast<std::size_t>(next_ - 1));
    return cells.substr(0, cells.find_last_not_of(' ') + 1);
  }

 private:
  std::array<char, kScreenColumns> cells_{};
  int next_ = 1;
  bool usable_ = true;
};

// Keys that tell the values of a table apart: an altitude's degrees and
// tenths of a minute, Z's tenths of a degree, the differences and hour angles
// themselves.
constexpr std::size_t kDegreeSlots = 91;
constexpr std::size_t kMinuteSlots = 600;
constexpr std::size_t kAzSlots = 1801;
constexpr std::size_t kHundredthSlots = 201;
constexpr std::size_t kHaSlots = kLastHourAngle + 1;

// Any key gives the right text: a value far outside the table's (or not a
// number) takes slot 0.
std::size_t KeyOf(double x) {
  return x < 1e9 ? static_cast<std::size_t>(x) : 0;
}
std::size_t TenthsKey(double x) {
  return KeyOf(std::fabs(x) * 10 + 0.5);
}
std::size_t DegreesKey(double x) {
  return KeyOf(std::fabs(x));
}
std::size_t WholeKey(int x) {
  return KeyOf(std::fabs(static_cast<double>(x)));
}

// The altitude's parts, whose texts make PrintTableAngle's one after the other.
void PrintDegrees(std::string& text, double degrees) {
  AppendingPrinter out{text};
  PrintTableDegrees(out, false, degrees);
  KeepPlain(text);
}
void PrintMinutes(std::string& text, double minutes) {
  AppendingPrinter out{text};
  PrintTableMinutes(out, minutes);
  KeepPlain(text);
}
void PrintDifference(std::string& text, int hundredths) {
  AppendingPrinter out{text};
  PrintHundredths(out, hundredths);
  KeepPlain(text);
}
template <const FieldFormat& Format>
void PrintIn(std::string& text, double x) {
  text += FieldText(Format, x);
  KeepPlain(text);
}

}  // namespace

TableRowWriter::TableRowWriter()
    : degrees_(kDegreeSlots),
      minutes_(kMinuteSlots),
      hundredths_(kHundredthSlots),
      az_(kAzSlots),
      adjAz_(kAzSlots),
      haLeft_(kHaSlots),
      haRight_(kHaSlots) {}

void TableRowWriter::Append(std::string& out, const TablePageRow& row) {
  if (AppendLaidOut(out, row)) return;
  PrintedLines lines(out);
  PrintTablePageRow(lines, row);
}

bool TableRowWriter::AppendLaidOut(std::string& out, const TablePageRow& row) {
  RowCells cells;
  const auto half = [&](const TablePageHalf& h, int altColumn, int deltaDColumn, int deltaTColumn) {
    cells.TabTo(altColumn);
    cells.Put(degrees_.TextOf(DegreesKey(h.Alt.Degrees), h.Alt.Degrees, PrintDegrees));
    cells.Put(minutes_.TextOf(TenthsKey(h.Alt.Minutes), h.Alt.Minutes, PrintMinutes));
    cells.TabTo(deltaDColumn);
    cells.Put(hundredths_.TextOf(WholeKey(h.DeltaD), h.DeltaD, PrintDifference));
    cells.TabTo(deltaTColumn);
    cells.Put(hundredths_.TextOf(WholeKey(h.DeltaT), h.DeltaT, PrintDifference));
  };
  if (row.Work.Shown) {
    cells.Put(haLeft_.TextOf(WholeKey(row.Ha), row.Ha,
                             [](std::string& text, int x) { PrintIn<kHaLeft>(text, x); }));
    half(row.Work, kAltColumn, kDeltaDColumn, kDeltaTColumn);
    cells.TabTo(kAzColumn);
    cells.Put(az_.TextOf(TenthsKey(row.Work.Az), row.Work.Az, PrintIn<kAz>));
    cells.TabTo(kBarColumn);
    cells.Put(kBar);
  }
  if (row.Adj.Shown) {
    half(row.Adj, kAdjAltColumn, kAdjDeltaDColumn, kAdjDeltaTColumn);
    cells.TabTo(kAdjAzColumn);
    cells.Put(adjAz_.TextOf(TenthsKey(row.Adj.Az), row.Adj.Az, PrintIn<kAdjAz>));
    cells.Put(haRight_.TextOf(WholeKey(row.Ha), row.Ha,
                              [](std::string& text, int x) { PrintIn<kHaRight>(text, x); }));
  }
  if (!cells.Usable()) return false;
  out += cells.Line();
  out += '\n';
  return true;
}

}  // namespace sextaro::cli
