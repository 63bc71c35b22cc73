/*
 * Sets text line by line on numbered sheets of a cairo surface. The constructor fits the type to
 * the line width and works out how many lines a sheet holds; Line fills the open sheet and, once
 * it is full, ends it and starts the next. A new sheet sends its heading lines through Line too,
 * so they count against the sheet's capacity. BeginSection and Finish end a sheet left open, which
 * is when its number is printed.
 */
#include "render/TextPages.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace sextaro::render {
namespace {

constexpr const char* kFontFamily = "DejaVu Sans Mono";
constexpr double kLargestFont = 12;  // points
constexpr double kMargin = 42;       // points, about 15 mm
constexpr double kLineSpacing = 1.2;

}  // namespace

TextPageSetter::TextPageSetter(PictureSurface& surface, int columns)
    : surface_(surface), cr_(surface.Context()), margin_(kMargin) {
  cairo_select_font_face(cr_, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // Measured at size 1, the widest advance is a factor of the type size: if it is 0.6, 80 columns
  // on 511 points of width give 511 / 48, about 10.6 points.
  cairo_set_font_size(cr_, 1);
  cairo_font_extents_t unit;
  cairo_font_extents(cr_, &unit);
  double width = surface.WidthPt() - 2 * margin_;
  fontSize_ = std::min(kLargestFont, width / (columns * unit.max_x_advance));
  cairo_set_font_size(cr_, fontSize_);
  lineHeight_ = kLineSpacing * fontSize_;
  // The running head and a blank line above the text, the page number below.
  double body = surface.HeightPt() - 2 * margin_ - 4 * lineHeight_;
  // At 12 points on a sheet 842 points high, 700.4 / 14.4 rounds down to 48 lines.
  linesPerSheet_ = static_cast<int>(std::floor(body / lineHeight_));
}

void TextPageSetter::BeginSection(std::string runningHead, std::vector<std::string> headingLines) {
  if (open_) EndSheet();
  runningHead_ = std::move(runningHead);
  headingLines_ = std::move(headingLines);
  sectionSheets_ = 0;
  StartSheet();
}

void TextPageSetter::Line(std::string_view text) {
  if (!open_) StartSheet();
  if (lineOnSheet_ == linesPerSheet_) {
    EndSheet();
    StartSheet();
  }
  Show(margin_, margin_ + (3 + lineOnSheet_) * lineHeight_, text);
  ++lineOnSheet_;
}

void TextPageSetter::Finish() {
  if (open_) EndSheet();
}

void TextPageSetter::StartSheet() {
  // cairo shows the last sheet itself when the surface is finished.
  if (sheets_ > 0) surface_.ShowPage();
  ++sheets_;
  // Set before the heading lines go through Line, which would otherwise start another sheet.
  open_ = true;
  lineOnSheet_ = 0;
  cairo_select_font_face(cr_, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  Show(margin_, margin_ + lineHeight_,
       sectionSheets_ > 0 ? runningHead_ + " (continued)" : runningHead_);
  ++sectionSheets_;
  cairo_select_font_face(cr_, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  double rule = margin_ + 1.5 * lineHeight_;
  cairo_set_line_width(cr_, 0.5);
  cairo_move_to(cr_, margin_, rule);
  cairo_line_to(cr_, surface_.WidthPt() - margin_, rule);
  cairo_stroke(cr_);
  for (const std::string& line : headingLines_) Line(line);
}

void TextPageSetter::EndSheet() {
  std::string number = "page " + std::to_string(sheets_);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, number.c_str(), &extents);
  Show((surface_.WidthPt() - extents.x_advance) / 2, surface_.HeightPt() - margin_, number);
  open_ = false;
}

void TextPageSetter::Show(double x, double y, std::string_view text) {
  // A string_view need not end in a null byte, as cairo's C string must.
  std::string line(text);
  cairo_set_source_rgb(cr_, 0, 0, 0);
  cairo_move_to(cr_, x, y);
  cairo_show_text(cr_, line.c_str());
}

}  // namespace sextaro::render
