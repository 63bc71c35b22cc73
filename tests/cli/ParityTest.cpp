// The companion prints what the interactive program prints: for random
// entries, the table page's header and rows and the result screen of a sight
// reduction equal what menus 1 to 4 put on the screen model.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ScreenLines.h"
#include "cli/SightResult.h"
#include "cli/TablePages.h"
#include "console/Console.h"
#include "console/Screen.h"
#include "sight/SightReduction.h"
#include "tablepage/TablePage.h"
#include "tests/support/ScreenText.h"
#include "tests/support/ScriptedTerminal.h"
#include "tests/support/SnapshotSession.h"

namespace sextaro::cli {

using angles::AngleKind;
using angles::ParseAngleParts;

namespace {

using sextaro::testing::ReadableRow;
using sextaro::testing::ScriptedTerminal;

// The companion writes the delta sign as "Δ", the test helpers as "~".
std::string AsReadable(std::string line) {
  for (std::size_t at; (at = line.find("\xCE\x94")) != std::string::npos;) line.replace(at, 2, "~");
  return line;
}

// Keeps the header once the listing starts and the row printed before each pause.
class ListingTerminal : public ScriptedTerminal {
 public:
  explicit ListingTerminal(const Screen& screen) : screen_(screen) {}
  void Sleep(double seconds) override {
    if (screen_.Generation() != last_) {
      last_ = screen_.Generation();
      if (header.empty()) {
        for (int row = 1; row <= 3; ++row) header.push_back(ReadableRow(screen_, row));
      }
      rows.push_back(ReadableRow(screen_, screen_.CursorRow() - 1));
    }
    ScriptedTerminal::Sleep(seconds);
  }
  std::vector<std::string> header;
  std::vector<std::string> rows;

 private:
  const Screen& screen_;
  std::uint64_t last_ = 0;
};

// An angle typed as degrees, minutes and a name, for both programs.
struct TypedAngle {
  int Deg;
  double Min;
  char Name;
  std::string Degrees() const { return std::to_string(Deg); }
  std::string Minutes() const {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", Min);
    return text;
  }
  std::string Text() const { return Degrees() + " " + Minutes() + " " + Name; }
};

TypedAngle RandomAngle(std::mt19937& random, int maxDeg, const char* names) {
  std::uniform_int_distribution<int> deg(0, maxDeg - 1);
  std::uniform_int_distribution<int> tenths(0, 599);
  std::uniform_int_distribution<int> name(0, 1);
  return {deg(random), tenths(random) / 10.0, names[name(random)]};
}

// The data of a table row agree with the row as printed: each altitude its
// degrees and tenths of minutes, each Z its tenths of a degree.
void ExpectDataAsPrinted(const Record& data, const std::string& row) {
  std::istringstream in(row);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  std::size_t at = 0;
  const auto half = [&](const std::string& prefix) {
    ASSERT_GE(words.size(), at + 5) << row;
    EXPECT_NEAR(data[prefix + "alt_deg"].get<double>(),
                std::stod(words[at]) + std::stod(words[at + 1]) / 60, 1e-12)
        << row;
    EXPECT_NEAR(data[prefix + "az_deg"].get<double>(), std::stod(words[at + 4]), 1e-12) << row;
    at += 5;
  };
  if (data.contains("alt_deg")) {
    ++at;  // the hour angle
    half("");
    ++at;  // the bar between the halves
  }
  if (data.contains("adj_alt_deg")) half("adj_");
}

TEST(TableParity, RowsAreTheInteractivePagesRows) {
  std::mt19937 random(214);
  for (int i = 0; i < 25; ++i) {
    const TypedAngle lat = RandomAngle(random, 89, "NS");
    const TypedAngle dec = RandomAngle(random, 75, "NS");
    SCOPED_TRACE(lat.Text() + " / " + dec.Text());

    Screen screen;
    ListingTerminal terminal(screen);
    Console con(screen, terminal);
    Worksheet ws = StartWorksheet();
    for (const std::string& typed :
         {lat.Degrees(), lat.Minutes(), std::string(1, lat.Name), dec.Degrees(), dec.Minutes(),
          std::string(1, dec.Name), std::string("Y"), std::string()}) {
      terminal.Type(typed + "\r");
    }
    TablePage(con, ws);

    std::vector<PageText> pages;
    ForEachPage(ParseAngleRange(lat.Text(), AngleKind::Latitude),
                ParseAngleRange(dec.Text(), AngleKind::Declination), NameChoice::AsGiven,
                [&](const PageSetup& setup) { pages.push_back(TypesetPage(setup, true)); });
    ASSERT_EQ(pages.size(), 1u);
    const PageText& page = pages.front();
    if (terminal.header.empty()) {
      // Both altitudes below 5 degrees at once: a page without rows.
      EXPECT_TRUE(page.Rows.empty());
      continue;
    }
    for (std::size_t row = 0; row < 3; ++row) {
      EXPECT_EQ(AsReadable(page.Header[row]), terminal.header[row]);
    }
    EXPECT_EQ(page.Rows, terminal.rows);
    ASSERT_EQ(page.Data.size(), page.Rows.size());
    for (std::size_t row = 0; row < page.Rows.size(); ++row) {
      ExpectDataAsPrinted(page.Data[row], page.Rows[row]);
    }
  }
}

TEST(ReduceParity, ResultLinesAreTheInteractiveResultScreen) {
  std::mt19937 random(1944);
  const Method methods[] = {Method::D, Method::DT, Method::DTL};
  std::uniform_int_distribution<int> gha(0, 359);
  std::uniform_int_distribution<int> ho(5, 79);
  int refused = 0;
  for (int i = 0; i < 30; ++i) {
    const Method method = methods[i % 3];
    const bool zCorrection = i % 4 != 0;
    const TypedAngle lat = RandomAngle(random, 70, "NS");
    const TypedAngle dec = RandomAngle(random, 70, "NS");
    const TypedAngle ghaAngle{gha(random), RandomAngle(random, 1, "NS").Min, 0};
    const TypedAngle lon = RandomAngle(random, 180, "EW");
    const TypedAngle hoAngle{ho(random), RandomAngle(random, 1, "NS").Min, '+'};
    SCOPED_TRACE(lat.Text() + " " + dec.Text() + " " + lon.Text() + " " + ghaAngle.Text());

    sextaro::testing::SnapshotSession s;
    s.ws.ZCorrection = zCorrection ? "ON" : "OFF";
    for (const TypedAngle* a : {&lat, &dec}) {
      s.terminal.Type(a->Degrees() + "\r" + a->Minutes() + "\r" + a->Name + "\r");
    }
    s.terminal.Type(hoAngle.Degrees() + "\r" + hoAngle.Minutes() + "\r+\r");
    s.terminal.Type(ghaAngle.Degrees() + "\r" + ghaAngle.Minutes() + "\r");
    s.terminal.Type(lon.Degrees() + "\r" + lon.Minutes() + "\r" + lon.Name + "\r" + "y");
    switch (method) {
      case Method::D:
        ReduceSightD(s.con, s.ws);
        break;
      case Method::DT:
        ReduceSightDT(s.con, s.ws);
        break;
      case Method::DTL:
        ReduceSightDTL(s.con, s.ws);
        break;
    }
    const sextaro::testing::ScreenRows screen = s.Last();

    SightAngles sight;
    sight.Lat = ParseAngleParts(lat.Text(), AngleKind::Latitude);
    sight.Dec = ParseAngleParts(dec.Text(), AngleKind::Declination);
    sight.Gha =
        ParseAngleParts(ghaAngle.Degrees() + " " + ghaAngle.Minutes(), AngleKind::HourAngle);
    sight.Lon = ParseAngleParts(lon.Text(), AngleKind::Longitude);
    sight.Ho = ParseAngleParts(hoAngle.Degrees() + " " + hoAngle.Minutes(), AngleKind::Altitude);
    ReducedSight reduced;
    try {
      reduced = ReduceSightOf(sight, method, zCorrection);
    } catch (const SightRefused& e) {
      // A random Ho can put the EP past the pole: the screen prints it, the
      // companion refuses it.
      EXPECT_EQ(e.Entry, "") << e.what();
      ++refused;
      continue;
    }
    const std::vector<std::string> lines = ResultLines(reduced);

    // Row 1 of the screen is the empty line before the result lines.
    ASSERT_GE(lines.size(), 20u);
    ASSERT_GE(screen.size(), lines.size() + 1);
    for (std::size_t row = 0; row < lines.size(); ++row) {
      EXPECT_EQ(AsReadable(lines[row]), screen[row + 1]) << "row " << row + 2;
    }
    EXPECT_EQ(screen[lines.size() + 2], "PRESS 'Y' TO CONTINUE") << "nothing left out";
  }
  EXPECT_LE(refused, 5) << "most sights compared";
}

}  // namespace
}  // namespace sextaro::cli
