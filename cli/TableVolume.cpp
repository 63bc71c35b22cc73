/*
 * Builds the PDF volume from ranges of latitude, declination and name. WriteVolume walks latitude,
 * then name, then declination; each latitude and name pair becomes one section, which goes to the
 * printer together with its layout. The texts come from the table page's own printers, captured
 * through PrintedLines or a Screen and stripped of leading blanks. The title is made first, since
 * the printer is created with it, and Finish comes after the last section.
 */
#include "cli/TableVolume.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cli/PictureModule.h"
#include "cli/ScreenLines.h"
#include "cli/WrapWords.h"
#include "console/AngleDisplay.h"
#include "console/Screen.h"
#include "render/VolumeLayout.h"
#include "version/Version.h"

namespace sextaro::cli {
namespace {

// How a navigator uses the entries, and the sign rules: the title page's
// paragraphs, an empty one for a blank line.
const std::vector<std::string> kUsage = {
    "HOW THE ENTRIES ARE USED",
    "Enter with the assumed latitude (a whole degree), the tabulated declination nearest the "
    "body's, and the hour angle t, a whole degree: t is the LHA when the body is west (LHA below "
    "180\xC2\xB0) and 360\xC2\xB0 - LHA when it is east. Latitude and declination are of the "
    "same name when both are north or both south, of contrary name otherwise.",
    "Each cell gives the tabulated altitude (degrees and minutes), \xCE\x94"
    "d, \xCE\x94t and the azimuth angle Z. \xCE\x94"
    "d is the change of altitude for 1' of declination and \xCE\x94t for 1' of hour angle, in "
    "minutes of altitude to the hundredth: 99 stands for 0.99', 05 for 0.05', 1.0 for 1.00'. A "
    "column ends where its altitude falls below 5\xC2\xB0; a thin rule follows every fifth hour "
    "angle.",
    "",
    "SIGN RULES",
    "Altitude = tabulated altitude + \xCE\x94"
    "d \xC3\x97 (declination increment, minutes) + \xCE\x94t \xC3\x97 (hour angle increment, "
    "minutes), each correction signed as follows.",
    "\xCE\x94"
    "d: add when the altitude in the next column toward the body's declination is greater, "
    "subtract when it is smaller.",
    "\xCE\x94t: subtract when t exceeds the tabulated hour angle, add when it falls short: the "
    "altitude falls as t grows.",
    "Z to Zn: in north latitudes Zn = Z when LHA is above 180\xC2\xB0, Zn = 360\xC2\xB0 - Z when "
    "below; in south latitudes Zn = 180\xC2\xB0 - Z when LHA is above 180\xC2\xB0, Zn = "
    "180\xC2\xB0 + Z when below.",
};

// What one of the table's printers prints, without the blanks that pad it:
// the volume sets each field flush right in its own width.
template <class Print>
std::string Printed(Print print) {
  std::string text;
  PrintedLines lines(text);
  print(lines);
  lines.EndLine();
  // EndLine has to come first: it completes the line, and the character dropped here is the "\n"
  // it added.
  text.pop_back();  // the line end
  // A text of blanks alone gives npos, which min turns into the text's size, so the result is
  // empty instead of a throw. A difference of 5 hundredths prints as " 05" and is kept as "05".
  return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
}

// "31°00'", as the table page's header prints an angle.
std::string HeaderAngleText(double deg) {
  Screen screen;
  PrintDegMinSigned(screen, deg);
  // The sign printer puts a blank before an angle that is not negative; the next line drops it,
  // while a "-" would stay.
  const std::string text = RowText(screen, 1);
  return text.substr(text.find_first_not_of(' '));
}

render::VolumeCell CellOf(const TablePageHalf& half) {
  // The order follows VolumeCell's fields: altitude, the two differences, then Z. The false says
  // "not negative", so the altitude gets no minus sign.
  return {Printed([&](PrintedLines& out) { PrintTableAngle(out, false, half.Alt); }),
          Printed([&](PrintedLines& out) { PrintHundredths(out, half.DeltaD); }),
          Printed([&](PrintedLines& out) { PrintHundredths(out, half.DeltaT); }),
          Printed([&](PrintedLines& out) { out.PrintField(table_row::kAz, half.Az); })};
}

// The values must not be empty. Only the first and last are named, so the text relies on their
// order: 30, 31, 32 gives "Latitudes 30°00' to 32°00'", and 30 alone "Latitude 30°00'".
std::string RangeText(const std::vector<double>& values, const char* one, const char* many) {
  if (values.size() == 1) return std::string(one) + " " + HeaderAngleText(values.front());
  return std::string(many) + " " + HeaderAngleText(values.front()) + " to " +
         HeaderAngleText(values.back());
}

// The title names the latitudes and declinations as the pages round them.
render::VolumeTitle TitleOf(const PageRanges& ranges) {
  // A copy takes the rounded values; the declination passed below still comes from the ranges as
  // given.
  PageRanges shown = ranges;
  for (double& l : shown.Latitudes) {
    // Only WorkLat is read, so the declination and name merely complete the call. The sign goes
    // because the title says "north or south".
    l = std::fabs(SetUpPage(l, ranges.Declinations.front(), false).Working.WorkLat);
  }
  // Latitude 0 likewise only completes the call; WorkDec is what the title shows.
  for (double& d : shown.Declinations) d = SetUpPage(0, d, false).Working.WorkDec;
  render::VolumeTitle title;
  title.Title = "HO-214  Tables of Computed Altitude and Azimuth";
  title.Creator = "sextaro-cli " + std::string(kVersion);
  const std::size_t decs = shown.Declinations.size();
  title.Facts = {RangeText(shown.Latitudes, "Latitude", "Latitudes") + ", north or south",
                 RangeText(shown.Declinations, "Declination", "Declinations") + ": " +
                     std::to_string(decs) +
                     (decs == 1 ? " tabulated column" : " tabulated columns"),
                 ranges.Contrary.size() == 2 ? "Same and contrary names"
                 : ranges.Contrary.front()   ? "Contrary name"
                                             : "Same name"};
  // Joins the three facts, so it has to follow their assignment.
  title.Subject = title.Facts[0] + "; " + title.Facts[1] + "; " + title.Facts[2];
  for (const std::string& paragraph : kUsage) {
    // An empty paragraph comes back from WrapWords as one empty line, which keeps the blank line
    // between the two parts of the usage text.
    for (std::string& line : WrapWords(paragraph, render::VolumeTitle::kUsageColumns)) {
      title.Usage.push_back(std::move(line));
    }
  }
  return title;
}

}  // namespace

void WriteVolume(std::ostream& out, const AngleRange& lat, const AngleRange& dec, NameChoice names,
                 const render::Paper& paper) {
  // Worked out before the printer exists, so a range that RangesOf refuses throws before anything
  // is drawn.
  const PageRanges ranges = RangesOf(lat, dec, names);
  const render::VolumeGrid grid = render::VolumeGridFor(paper);
  // The printer gets the same grid that LayOutSection uses below; the two must agree on it.
  const std::unique_ptr<render::VolumePrinter> printer =
      Pictures().TableVolume(out, paper, grid, TitleOf(ranges));
  PageMaker maker;
  for (double l : ranges.Latitudes) {
    for (bool contrary : ranges.Contrary) {
      render::VolumeSection section;
      section.Contrary = contrary;
      // Row counts in the order of section.Columns. They are kept per column because columns can
      // differ in length.
      std::vector<int> rowsPerColumn;
      for (double d : ranges.Declinations) {
        const PageSetup setup = SetUpPage(l, d, contrary);
        // The latitude as the page rounds it is known only from a setup, so it is assigned on each
        // pass and the last one stands.
        section.Lat = HeaderAngleText(std::fabs(setup.Working.WorkLat));
        // The reference holds only until the next emplace_back, which may move the columns; it is
        // not used beyond this pass.
        render::VolumeColumn& column = section.Columns.emplace_back(
            render::VolumeColumn{HeaderAngleText(setup.Working.WorkDec), {}});
        for (const TablePageHalf& half : maker.WorkingColumn(setup)) {
          column.Rows.push_back(CellOf(half));
        }
        rowsPerColumn.push_back(static_cast<int>(column.Rows.size()));
      }
      printer->Section(section, render::LayOutSection(rowsPerColumn, grid));
    }
  }
  // Reached only when each section has been handed over; an exception above skips it.
  printer->Finish();
}

}  // namespace sextaro::cli
