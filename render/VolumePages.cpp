/*
 * Draws the title page and then the table pages of a volume with cairo, placing text by the
 * character grid of VolumeGrid. The constructor leaves the title page open, and Section calls
 * ShowPage before each page it draws, so the last page stays open for the surface to end. The
 * drawing methods share the font face and size held by the cairo context, so the order in which
 * these are set matters. The page breaks come ready made in the VolumePage list; nothing here
 * checks that a block fits.
 */
#include "render/VolumePages.h"

#include <cairo.h>

#include <algorithm>
#include <cstddef>

namespace sextaro::render {
namespace {

constexpr const char* kMonoFamily = "DejaVu Sans Mono";
constexpr const char* kTitleFamily = "DejaVu Sans";
// DejaVu Sans Mono's digits stand 1493 of its 2048 units to the em: a rule
// goes halfway between one row's baseline and the next row's digits.
constexpr double kDigitHeightEm = 1493.0 / 2048.0;
constexpr double kHeadRulePt = 0.5;
constexpr double kGroupRulePt = 0.25;
constexpr double kColumnRulePt = 0.4;

// The title page's type, in points, and its lines' spacing.
constexpr double kTitlePt = 18;
constexpr double kFactPt = 12;
constexpr double kUsagePt = 8.5;
constexpr double kTitleSpacing = 1.5;

// The literal is split because d is a hex digit and would be read as part of the escape before it.
// The titles are spaced to stand over the field spans of a cell.
constexpr const char* kFieldTitles =
    "  Alt.   \xCE\x94"
    "d  \xCE\x94t   Z";
constexpr const char* kNoAltitude = "altitude below 5\xC2\xB0";

// Characters of UTF-8 text: the bytes that start one.
int CharCount(const std::string& text) {
  // Bytes of the form 10xxxxxx continue a character and are not counted, so "15°30'" is 6
  // characters in 7 bytes.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// `text` set flush right in `width` characters after `line`'s own.
void AppendFlushRight(std::string& line, const std::string& text, int width) {
  // A text wider than its field is appended whole, without padding, and pushes what follows to the
  // right.
  line.append(static_cast<std::size_t>(std::max(0, width - CharCount(text))), ' ');
  line += text;
}

std::string CellText(const VolumeCell& cell) {
  std::string text;
  for (const auto& [span, field] :
       {std::pair{kAltField, &cell.Alt}, std::pair{kDeltaDField, &cell.DeltaD},
        std::pair{kDeltaTField, &cell.DeltaT}, std::pair{kZField, &cell.Z}}) {
    // An empty text only pads, here up to the field's start. "74 30.0", "1.0", " 03" and "180.0"
    // thus become "74 30.0 1.0  03 180.0", the full 21 characters.
    AppendFlushRight(text, "", span.Start - CharCount(text));
    AppendFlushRight(text, *field, span.Width);
  }
  return text;
}

std::string HaText(const std::string& ha) {
  std::string text;
  AppendFlushRight(text, ha, kHaChars);
  return text;
}

}  // namespace

VolumeSetter::VolumeSetter(PictureSurface& surface, const VolumeGrid& grid,
                           const VolumeTitle& title)
    : surface_(surface), cr_(surface.Context()), grid_(grid) {
  surface_.SetDocumentInfo(title.Title, title.Subject, title.Creator);
  cairo_set_source_rgb(cr_, 0, 0, 0);

  double y = surface_.HeightPt() / 5;
  cairo_select_font_face(cr_, kTitleFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr_, kTitlePt);
  Centre(y, title.Title);
  y += 2 * kTitleSpacing * kTitlePt;
  cairo_select_font_face(cr_, kTitleFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, kFactPt);
  for (const std::string& fact : title.Facts) {
    Centre(y, fact);
    y += kTitleSpacing * kFactPt;
  }
  y += kTitleSpacing * kFactPt;
  cairo_select_font_face(cr_, kMonoFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, kUsagePt);
  cairo_font_extents_t font;
  cairo_font_extents(cr_, &font);
  // The usage lines share one left edge, that of a centred block kUsageColumns wide, so that they
  // line up as a text.
  const double left = (surface_.WidthPt() - VolumeTitle::kUsageColumns * font.max_x_advance) / 2;
  for (const std::string& line : title.Usage) {
    Show(left, y, line);
    y += font.height;
  }
  Centre(grid_.FootY(), title.Creator);
}

void VolumeSetter::Section(const VolumeSection& section, const std::vector<VolumePage>& pages) {
  for (const VolumePage& page : pages) {
    // Ends the page before, which for the first section is the title page.
    surface_.ShowPage();
    // Bookmarks are added after ShowPage so that they take the number of the section's own first
    // page.
    if (&page == &pages.front()) Outline(section);
    cairo_set_font_size(cr_, grid_.FontPt);
    RunningHead(section, page);
    // RunningHead leaves the bold face set.
    cairo_select_font_face(cr_, kMonoFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (const VolumeBlock& block : page.Blocks) Block(section, block);
    Centre(grid_.FootY(), std::to_string(surface_.Page()));
  }
}

void VolumeSetter::Outline(const VolumeSection& section) {
  // Both names of a latitude go under one bookmark only if their sections come one after the
  // other; a latitude that returns after another gets a second bookmark.
  if (section.Lat != lastLat_) {
    latOutline_ = surface_.AddOutline(PictureSurface::kOutlineTop, "Latitude " + section.Lat,
                                      surface_.Page());
    lastLat_ = section.Lat;
  }
  surface_.AddOutline(latOutline_, section.Contrary ? "Contrary name" : "Same name",
                      surface_.Page());
}

void VolumeSetter::RunningHead(const VolumeSection& section, const VolumePage& page) {
  cairo_select_font_face(cr_, kMonoFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  const double y = grid_.LineY(0);
  Show(grid_.X(0), y, "LAT " + section.Lat);
  Centre(y, section.Contrary ? "CONTRARY NAME TO LATITUDE" : "SAME NAME AS LATITUDE");
  // A section without declinations still has one page, with no blocks and so no range to name.
  if (!page.Blocks.empty()) {
    const VolumeBlock& last = page.Blocks.back();
    const std::string& low = section.Columns[page.Blocks.front().FirstColumn].Dec;
    // Blocks hold the declinations in order, so the last column of the last block is the page's
    // highest. Blocks of columns 0 to 3 and 4 to 5 give the range from column 0 to column 5.
    const std::string& high = section.Columns[last.FirstColumn + last.ColumnCount - 1].Dec;
    const std::string decs = "DEC " + (low == high ? low : low + " to " + high);
    // The full grid's width, even where the page's blocks have fewer columns.
    const int width = LineChars(grid_.Columns);
    Show(grid_.X(width - CharCount(decs)), y, decs);
  }
  const double ruleY = (grid_.LineY(0) + grid_.LineY(1)) / 2;
  Rule(grid_.X(0), ruleY, grid_.X(LineChars(grid_.Columns)), ruleY, kHeadRulePt);
}

void VolumeSetter::Block(const VolumeSection& section, const VolumeBlock& block) {
  const int count = static_cast<int>(block.ColumnCount);
  const double left = grid_.X(0);
  const double right = grid_.X(LineChars(count));
  // The distance from a baseline down to a rule, half the clear space above the next row's digits:
  // at 8 points, (8.96 - 5.83) / 2, about 1.6 points.
  const double ruleBelow = (grid_.LinePt - kDigitHeightEm * grid_.FontPt) / 2;

  // The heading: the declinations, then the fields' titles.
  const double headY = grid_.BodyY(block.Line);
  const double titlesY = grid_.BodyY(block.Line + 1);
  Show(grid_.X(0), headY, "H.A.");
  Show(grid_.X(RightHaStart(count)), headY, "H.A.");
  for (int i = 0; i < count; ++i) {
    const VolumeColumn& column = section.Columns[block.FirstColumn + static_cast<std::size_t>(i)];
    // Whole characters keep the text on the grid: 6 characters in a cell of 21 start at its
    // character 7, with the odd space on the right.
    Show(grid_.X(CellStart(i) + (kCellChars - CharCount(column.Dec)) / 2), headY, column.Dec);
    if (column.Rows.empty()) {
      Show(grid_.X(CellStart(i) + (kCellChars - CharCount(kNoAltitude)) / 2), titlesY, kNoAltitude);
    } else {
      Show(grid_.X(CellStart(i)), titlesY, kFieldTitles);
    }
  }
  Rule(left, titlesY + ruleBelow, right, titlesY + ruleBelow, kHeadRulePt);

  // The rows, a rule under each fifth hour angle but the block's last.
  int line = block.Line + kHeadingLines;
  for (int ha = block.FirstHa; ha < block.EndHa; ++ha, ++line) {
    const double y = grid_.BodyY(line);
    const std::string haText = HaText(std::to_string(ha));
    Show(grid_.X(0), y, haText);
    Show(grid_.X(RightHaStart(count)), y, haText);
    for (int i = 0; i < count; ++i) {
      const std::vector<VolumeCell>& rows =
          section.Columns[block.FirstColumn + static_cast<std::size_t>(i)].Rows;
      // The block has as many rows as its longest column; a shorter column leaves its cells blank
      // from here down.
      if (static_cast<std::size_t>(ha) < rows.size()) {
        Show(grid_.X(CellStart(i)), y, CellText(rows[static_cast<std::size_t>(ha)]));
      }
    }
    // Hour angles count from 0, so the fifth is 4: a block of rows 0 to 11 has rules under 4 and
    // 9, one of rows 0 to 9 only under 4.
    if ((ha + 1) % kRowsPerGroup == 0 && ha + 1 < block.EndHa) {
      Rule(left, y + ruleBelow, right, y + ruleBelow, kGroupRulePt);
    }
  }

  // The rules between the hour angles and the cells, from the heading's top
  // to the last row's foot.
  const double top = headY - grid_.FontPt;
  // The loop leaves line one past the last row. In a block without rows that makes line - 1 the
  // titles' line, and the column rules end at the heading's rule.
  const double bottom = grid_.BodyY(line - 1) + ruleBelow;
  // One rule more than there are cells, since CellStart(count) is where the right-hand hour angle
  // starts. Each stands 1.5 characters left of that start, the middle of the 3-character gap.
  for (int i = 0; i <= count; ++i) {
    const double x = grid_.X(CellStart(i)) - grid_.AdvancePt * kGapChars / 2;
    Rule(x, top, x, bottom, kColumnRulePt);
  }
}

void VolumeSetter::Show(double x, double y, const std::string& text) {
  cairo_move_to(cr_, x, y);
  cairo_show_text(cr_, text.c_str());
}

// Centres on the paper's width by the advance in the current face and size, so the font must be
// set before the call.
void VolumeSetter::Centre(double y, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, text.c_str(), &extents);
  Show((surface_.WidthPt() - extents.x_advance) / 2, y, text);
}

void VolumeSetter::Rule(double x0, double y0, double x1, double y1, double widthPt) {
  cairo_set_line_width(cr_, widthPt);
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  cairo_stroke(cr_);
}

}  // namespace sextaro::render
