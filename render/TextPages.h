// Printed pages of monospace text (DejaVu Sans Mono), as the table pages and
// the almanac's daily pages are printed: each section (a table page, a day)
// starts on a new sheet under its running head, repeats its heading lines at
// the top of every sheet it runs on to (the head then says "(continued)"),
// and every sheet is numbered at its foot. The type is as large as the
// widest line allows, up to 12 points.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/PictureSurface.h"

namespace sextaro::render {

class TextPageSetter {
 public:
  // The surface must have the paper's size. Lines hold up to `columns`
  // characters of UTF-8.
  TextPageSetter(PictureSurface& surface, int columns);

  // Starts a section on a new sheet.
  void BeginSection(std::string runningHead, std::vector<std::string> headingLines = {});
  void Line(std::string_view text);
  // Ends the last sheet; the surface is then ready for Finish.
  void Finish();

  int SheetCount() const { return sheets_; }
  int LinesPerSheet() const { return linesPerSheet_; }

 private:
  void StartSheet();
  void EndSheet();
  void Show(double x, double y, std::string_view text);

  PictureSurface& surface_;
  cairo_t* cr_;
  double fontSize_;
  double lineHeight_;
  double margin_;
  int linesPerSheet_;
  std::string runningHead_;
  std::vector<std::string> headingLines_;
  int sheets_ = 0;
  int sectionSheets_ = 0;  // sheets of the current section so far
  int lineOnSheet_ = 0;    // 0 before the first sheet is started
  bool open_ = false;
};

}  // namespace sextaro::render
