// The PDF of a volume read back (pdftotext -layout) and held against the
// table's own text pages for the same latitudes, declinations and names.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/CliRun.h"
#include "tests/support/RunCommand.h"

namespace sextaro::testing {
namespace {

// A word of a line and where it stands, in characters.
struct Word {
  std::string Text;
  int Begin;
  int End;
  int Centre() const { return (Begin + End) / 2; }
};

std::vector<Word> Words(const std::string& line) {
  std::vector<Word> words;
  int at = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
      words.back().Text += c;  // the rest of a character beyond ASCII
      continue;
    }
    if (c != ' ') {
      if (i == 0 || line[i - 1] == ' ') words.push_back({"", at, at});
      words.back().Text += c;
      words.back().End = at + 1;
    }
    ++at;
  }
  return words;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

bool IsNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), ::isdigit);
}

// A declination's column of a latitude and name.
struct Key {
  std::string Lat;
  bool Contrary;
  std::string Dec;
  auto operator<=>(const Key&) const = default;
};
// Each hour angle's cell: the altitude's degrees and minutes, Δd, Δt and Z.
using Cells = std::map<int, std::vector<std::string>>;
using Volume = std::map<Key, Cells>;

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ',') text.pop_back();
  return text;
}

// The text form: each page's header names its latitude, working
// declination and names; the rows' halves left of the bar are that
// declination's.
Volume FromText(const std::string& text) {
  Volume volume;
  for (const std::string& page : Split(text, '\f')) {
    const std::vector<std::string> lines = Split(page, '\n');
    const std::vector<Word> head = Words(lines.at(0));
    Cells& cells =
        volume[{Trimmed(head.at(1).Text), head.at(4).Text == "CONTRARY", Trimmed(head.at(3).Text)}];
    for (std::size_t i = 3; i < lines.size(); ++i) {
      const std::size_t bar = lines[i].find('|');
      if (bar == std::string::npos) break;  // the left half is blank from here
      const std::vector<Word> words = Words(lines[i].substr(0, bar));
      std::vector<std::string>& cell = cells[std::stoi(words.at(0).Text)];
      for (std::size_t w = 1; w < words.size(); ++w) cell.push_back(words[w].Text);
    }
  }
  return volume;
}

// The PDF read back into `volume`: on each page the running head, each
// block's heading of declinations, and the rows, each cell of five words
// under the declination whose heading stands nearest above it. A cell
// printed twice is a failure.
void ReadPdf(const std::string& text, const std::string& what, Volume& volume) {
  const std::vector<std::string> pages = Split(text, '\f');
  for (std::size_t p = 1; p < pages.size(); ++p) {
    const std::string where = what + " page " + std::to_string(p + 1);
    const std::vector<std::string> lines = Split(pages[p], '\n');
    const std::vector<Word> head = Words(lines.at(0));
    ASSERT_GE(head.size(), 4u) << where;
    ASSERT_EQ(head[0].Text, "LAT") << where;
    const bool contrary = lines[0].find("CONTRARY NAME TO LATITUDE") != std::string::npos;
    EXPECT_TRUE(contrary || lines[0].find("SAME NAME AS LATITUDE") != std::string::npos) << where;
    const std::string decsHead = lines[0].substr(lines[0].find("DEC "));
    std::vector<Word> decs;
    std::vector<std::string> pageDecs;
    std::string pageNumber;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::vector<Word> words = Words(lines[i]);
      if (words.empty() || lines[i].find("Alt.") != std::string::npos ||
          lines[i].find("altitude below") != std::string::npos) {
        continue;
      }
      if (words[0].Text == "H.A.") {
        decs.assign(words.begin() + 1, words.end() - 1);
        for (const Word& dec : decs) {
          volume[{head[1].Text, contrary, dec.Text}];
          pageDecs.push_back(dec.Text);
        }
        continue;
      }
      if (words.size() == 1) {
        pageNumber = words[0].Text;
        continue;
      }
      ASSERT_TRUE(IsNumber(words[0].Text) && words[0].Text == words.back().Text)
          << where << ": " << lines[i];
      ASSERT_EQ((words.size() - 2) % 5, 0u) << where << ": " << lines[i];
      const int ha = std::stoi(words[0].Text);
      for (std::size_t w = 1; w + 1 < words.size(); w += 5) {
        const int centre = (words[w].Begin + words[w + 4].End) / 2;
        const Word& dec =
            *std::min_element(decs.begin(), decs.end(), [&](const Word& a, const Word& b) {
              return std::abs(a.Centre() - centre) < std::abs(b.Centre() - centre);
            });
        std::vector<std::string>& cell = volume[{head[1].Text, contrary, dec.Text}][ha];
        EXPECT_TRUE(cell.empty()) << where << ": " << dec.Text << " H.A. " << ha << " twice";
        cell.clear();
        for (std::size_t k = w; k < w + 5; ++k) cell.push_back(words[k].Text);
      }
    }
    EXPECT_EQ(pageNumber, std::to_string(p + 1)) << where;
    ASSERT_FALSE(pageDecs.empty()) << where;
    EXPECT_EQ(decsHead, pageDecs.size() == 1 ? "DEC " + pageDecs[0]
                                             : "DEC " + pageDecs.front() + " to " + pageDecs.back())
        << where;
  }
}

// Every declination of the text pages is a column of the PDF with the same
// cells at the same hour angles, and the PDF has no other.
void ExpectSameVolume(const Volume& pdf, const Volume& text, const std::string& what) {
  EXPECT_EQ(pdf.size(), text.size()) << what << ": declination columns";
  for (const auto& [key, cells] : text) {
    const std::string where =
        what + " lat " + key.Lat + (key.Contrary ? " contrary" : " same") + " dec " + key.Dec;
    const auto printed = pdf.find(key);
    ASSERT_NE(printed, pdf.end()) << where << " is not printed";
    EXPECT_EQ(printed->second.size(), cells.size()) << where << ": rows";
    for (const auto& [ha, cell] : cells) {
      const auto row = printed->second.find(ha);
      ASSERT_NE(row, printed->second.end()) << where << " H.A. " << ha << " is missing";
      EXPECT_EQ(row->second, cell) << where << " H.A. " << ha;
    }
  }
}

class TableVolumeTest : public ::testing::Test {
 protected:
  TestFolder dir{"volume"};

  CliRun Cli(const std::string& arguments) {
    CliRun run = RunCli(arguments, dir.Path());
    EXPECT_EQ(run.Status, 0) << arguments << ": " << run.Err;
    return run;
  }
  std::string Shell(const std::string& command) {
    const CommandRun run = RunCommand("cd '" + dir.Path().string() + "' && " + command);
    EXPECT_EQ(run.Status, 0) << command;
    return run.Out;
  }
  // The PDF of `ranges` on `paper` against the text of the same ranges.
  void ExpectVolumeOfText(const std::string& ranges, const std::string& paper) {
    Cli("table " + ranges + " --format pdf --paper " + paper + " -o vol.pdf");
    const std::string what = ranges + " on " + paper;
    Volume pdf;
    ReadPdf(Shell("pdftotext -layout vol.pdf -"), what, pdf);
    ExpectSameVolume(pdf, FromText(Cli("table " + ranges).Out), what);
  }
  std::string Info(const std::string& field) {
    const std::string info = "\n" + Shell("pdfinfo vol.pdf");
    const std::size_t at = info.find("\n" + field + ":");
    if (at == std::string::npos) return "";
    const std::size_t begin = info.find_first_not_of(' ', at + field.size() + 2);
    return info.substr(begin, info.find('\n', begin) - begin);
  }
};

// The README's volume: ten degrees of latitude, both names, within 300
// pages on either paper, with its document information and a bookmark per
// latitude and name.
TEST_F(TableVolumeTest, TheTenDegreeVolumeIsTheTablesTextInAtMostThreeHundredPages) {
  const std::string ranges = "--lat 30N..39N --dec 0..29.5";
  for (const std::string paper : {"a4", "letter"}) {
    ExpectVolumeOfText(ranges, paper);
    EXPECT_LE(std::stoi(Info("Pages")), 300) << paper;
    EXPECT_EQ(Info("Title"), "HO-214  Tables of Computed Altitude and Azimuth");
    EXPECT_EQ(Info("Subject"),
              "Latitudes 30\xC2\xB0"
              "00' to 39\xC2\xB0"
              "00', north or south; Declinations 0\xC2\xB0"
              "00' to 29\xC2\xB0"
              "00': 59 tabulated columns; Same and contrary names");
    EXPECT_EQ(Info("Creator").rfind("sextaro-cli ", 0), 0u) << Info("Creator");
    const std::string pdf = ReadFile(dir / "vol.pdf");
    for (const std::string bookmark : {"/Title (Same name)", "/Title (Contrary name)"}) {
      std::size_t count = 0;
      for (std::size_t at = pdf.find(bookmark); at != std::string::npos;
           at = pdf.find(bookmark, at + 1)) {
        ++count;
      }
      EXPECT_EQ(count, 10u) << paper << ": " << bookmark;
    }
  }
}

// The higher declinations, where in contrary names the altitude is below 5°
// already on the meridian: those columns are headed and empty.
TEST_F(TableVolumeTest, HigherDeclinationsAndColumnsBelowFiveDegrees) {
  ExpectVolumeOfText("--lat 20N..21N --dec 29..74.5 --names contrary", "a4");
  const std::string text = Shell("pdftotext -layout vol.pdf -");
  EXPECT_NE(text.find("altitude below 5\xC2\xB0"), std::string::npos);
  EXPECT_NE(text.find("74\xC2\xB0"
                      "30'"),
            std::string::npos);
}

// A single latitude among ranges is rounded as menu 1 rounds it, on the
// pages and on the title page.
TEST_F(TableVolumeTest, AVolumeNamesItsValuesAsRounded) {
  ExpectVolumeOfText("--lat '31 24 N' --dec 15.4..16", "letter");
  const std::string title = Shell("pdftotext -layout -l 1 vol.pdf -");
  EXPECT_NE(title.find("Latitude 31\xC2\xB0"
                       "00', north or south"),
            std::string::npos)
      << title;
  EXPECT_NE(title.find("Declinations 15\xC2\xB0"
                       "30' to 16\xC2\xB0"
                       "00': 2 tabulated columns"),
            std::string::npos)
      << title;
}

// A single latitude and declination is still menu 1's page, its header
// and both halves of its rows.
TEST_F(TableVolumeTest, OnePageIsStillMenuOnesPage) {
  Cli("table --lat 31N --dec 15.5N --format pdf -o vol.pdf");
  EXPECT_EQ(Info("Pages"), "3");
  const std::string text = Shell("pdftotext -layout vol.pdf -");
  EXPECT_NE(text.find("H.A.   Alt."), std::string::npos) << text;
  EXPECT_NE(text.find("DEC 16\xC2\xB0"
                      "00'"),
            std::string::npos);
}

}  // namespace
}  // namespace sextaro::testing
