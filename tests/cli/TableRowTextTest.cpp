// The companion writes a table page's rows straight as text, from declination
// columns it passes from page to page; the interactive page prints each row
// from its own table entry on the screen model. For runs of random pages the
// two texts are the same, and each row's data are the numbers its text shows.
// Rows no table holds (a field too wide for its place) come out as the
// screen's printing would put them, and a text kept for a value is that
// value's text whatever else shares its slot.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/PrintedTexts.h"
#include "cli/ScreenLines.h"
#include "cli/TablePages.h"
#include "cli/TableRowWriter.h"
#include "console/Screen.h"
#include "tablepage/TablePage.h"

namespace sextaro::cli {
namespace {

using angles::AngleKind;

// The page as the screen model shows it: the header, then each row printed on
// a screen of its own from ComputeTablePageRow, up to the blank row.
std::string ScreenPageText(const PageSetup& setup) {
  std::string text;
  Screen header;
  PrintTablePageHeader(header, setup.Working, setup.Contrary);
  for (int row = 1; row <= 3; ++row) text += RowText(header, row) + "\n";
  for (int ha = 0; ha <= kLastHourAngle; ++ha) {
    const TablePageRow row = ComputeTablePageRow(setup.Working, ha);
    if (row.Blank()) break;
    Screen screen;
    PrintTablePageRow(screen, row);
    text += RowText(screen, 1) + "\n";
  }
  return text;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The altitude as its degrees and tenths of minutes show it, Z as its tenths.
void ExpectHalfAsPrinted(const Record& data, const std::string& prefix,
                         const std::vector<std::string>& words, std::size_t at,
                         const std::string& line) {
  const double tenths =
      std::stod(words.at(at)) * 600 + std::round(std::stod(words.at(at + 1)) * 10);
  EXPECT_EQ(data[prefix + "alt_deg"].get<double>(), tenths / 600) << line;
  EXPECT_EQ(data[prefix + "az_deg"].get<double>(),
            std::round(std::stod(words.at(at + 4)) * 10) / 10)
      << line;
  // A difference of 100 hundredths prints as "1.0".
  for (std::size_t i : {2u, 3u}) {
    const std::string& shown = words.at(at + i);
    const int hundredths = shown == "1.0" ? 100 : std::stoi(shown);
    EXPECT_EQ(data[prefix + (i == 2 ? "delta_d" : "delta_t")].get<int>(), hundredths) << line;
  }
}

void ExpectDataAsPrinted(const Record& data, const std::string& line) {
  // "HA half | half HA", "HA half |" or "half HA".
  const std::vector<std::string> words = Words(line);
  const bool work = data.contains("alt_deg");
  EXPECT_EQ(data["ha"].get<int>(), std::stoi(work ? words.front() : words.back())) << line;
  if (work) ExpectHalfAsPrinted(data, "", words, 1, line);
  if (data.contains("adj_alt_deg")) ExpectHalfAsPrinted(data, "adj_", words, work ? 7 : 0, line);
}

TEST(TableRowText, DirectRowsAreTheScreensRows) {
  std::mt19937 random(1944);
  std::uniform_int_distribution<int> latStart(0, 89);
  std::uniform_int_distribution<int> latSpan(0, 1);
  std::uniform_int_distribution<int> decStart(0, 180);  // half degrees
  std::uniform_int_distribution<int> decSpan(0, 4);
  int pages = 0;
  int contrary = 0;
  int high = 0;     // declinations above 60 degrees
  int oneHalf = 0;  // rows with one half below the 5-degree cut
  for (int run = 0; run < 12; ++run) {
    const int lat = latStart(random);
    // The list of declinations has gaps of up to two degrees below 63 and of
    // six above; every declination beyond 74.5 is given the 74.5 page, so a
    // range from 58 on runs to 90 and starts at 74.5 at most.
    const int dec = std::min(149, decStart(random));
    const std::string lats =
        std::to_string(lat) + ".." + std::to_string(std::min(89, lat + latSpan(random)));
    const int decEnd = dec >= 116 ? 180 : std::min(180, dec + decSpan(random));
    const std::string decs = std::to_string(dec / 2.0) + ".." + std::to_string(decEnd / 2.0);
    SCOPED_TRACE(lats + " / " + decs);
    PageMaker textMaker;
    PageMaker dataMaker;
    ForEachPage(
        ParseAngleRange(lats, AngleKind::Latitude), ParseAngleRange(decs, AngleKind::Declination),
        NameChoice::Both, [&](const PageSetup& setup) {
          ++pages;
          contrary += setup.Contrary;
          high += setup.Working.WorkDec > 60;
          std::string text;
          textMaker.AppendText(setup, text);
          ASSERT_EQ(text, ScreenPageText(setup));

          const PageText page = dataMaker.Typeset(setup, true);
          std::string typeset;
          for (const std::string& line : page.Header) typeset += line + "\n";
          for (const std::string& line : page.Rows) typeset += line + "\n";
          EXPECT_EQ(typeset, text);
          ASSERT_EQ(page.Data.size(), page.Rows.size());
          for (std::size_t row = 0; row < page.Rows.size(); ++row) {
            ExpectDataAsPrinted(page.Data[row], page.Rows[row]);
            oneHalf += page.Data[row].contains("alt_deg") != page.Data[row].contains("adj_alt_deg");
          }
        });
  }
  // The runs reach what the rows must get right.
  EXPECT_GT(pages, 40);
  EXPECT_GT(contrary, 15);
  EXPECT_GT(high, 5);
  EXPECT_GT(oneHalf, 20);
}

// The row as PrintedLines prints it from the core's own row printer.
std::string PrintedRow(const TablePageRow& row) {
  std::string text;
  PrintedLines lines(text);
  PrintTablePageRow(lines, row);
  return text;
}

TEST(TableRowText, RowsNoTableHoldsArePrintedAsTheScreenPrintsThem) {
  const TablePageHalf usual{true, {45, 30.1}, 123.4, 57, 5};
  const auto with = [&](auto change) {
    TablePageHalf half = usual;
    change(half);
    return half;
  };
  const TablePageHalf none{};
  const struct {
    const char* what;
    TablePageRow row;
  } cases[] = {
      {"both halves", {12, usual, usual}},
      {"the working half only", {12, usual, none}},
      {"the adjoining half only", {12, none, usual}},
      {"a whole difference and a one-digit minute",
       {3, with([](auto& h) { h.DeltaD = 100; }), with([](auto& h) { h.Alt.Minutes = 0.4; })}},
      {"Z too wide for its place", {12, with([](auto& h) { h.Az = 123456789; }), usual}},
      {"an adjoining Z past the row's end", {12, usual, with([](auto& h) { h.Az = 1e30; })}},
      {"degrees of three digits", {7, with([](auto& h) { h.Alt.Degrees = 123; }), usual}},
      {"a difference below zero", {7, with([](auto& h) { h.DeltaT = -57; }), usual}},
      {"minutes of zero below zero", {7, with([](auto& h) { h.Alt.Minutes = -0.0; }), usual}},
      {"the last hour angle", {kLastHourAngle, usual, usual}},
  };
  TableRowWriter writer;
  for (int pass = 0; pass < 2; ++pass) {  // the second from the kept texts
    for (const auto& c : cases) {
      std::string written;
      writer.Append(written, c.row);
      EXPECT_EQ(written, PrintedRow(c.row)) << c.what;
    }
  }
}

TEST(PrintedTexts, AKeptTextIsTheValuesAndEachIsPrintedOnce) {
  PrintedTexts<double> texts(4);
  int prints = 0;
  const auto print = [&prints](std::string& text, double x) {
    ++prints;
    text += std::to_string(x);
  };
  EXPECT_EQ(texts.TextOf(1, 2.5, print), "2.500000");
  EXPECT_EQ(texts.TextOf(1, 2.5, print), "2.500000");
  EXPECT_EQ(prints, 1);
  // Another value in the same slot (5 wraps to 1) takes it over.
  EXPECT_EQ(texts.TextOf(5, 7.25, print), "7.250000");
  EXPECT_EQ(texts.TextOf(1, 2.5, print), "2.500000");
  EXPECT_EQ(prints, 3);
  // Zero below zero is another value than zero.
  EXPECT_EQ(texts.TextOf(3, 0.0, print), "0.000000");
  EXPECT_EQ(texts.TextOf(3, -0.0, print), "-0.000000");
  EXPECT_EQ(prints, 5);
  // A text longer than a slot holds is printed each time.
  EXPECT_EQ(texts.TextOf(2, 1e20, print), "100000000000000000000.000000");
  EXPECT_EQ(texts.TextOf(2, 1e20, print), "100000000000000000000.000000");
  EXPECT_EQ(prints, 7);
}

}  // namespace
}  // namespace sextaro::cli
