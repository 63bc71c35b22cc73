// The extents of a label's text without cairo, so that the layout of a
// picture is worked out (and tested) apart from the drawing. The drawing sets
// DejaVu Sans, Book or Bold, through cairo's toy text with metric hinting
// off (LabelDrawing.h): each glyph then advances by its width in the font,
// which the table in LabelText.cpp holds, measured from cairo at 1000 pt and
// rounded up, so that a sum of them is never short.
#pragma once

#include <string_view>

namespace sextaro::render {

struct TextFont {
  double SizePt = 9;
  bool Bold = false;
};

// TextAdvancePt
//   Given:    utf8   the text, UTF-8
//             font   its size and weight
//   Returned: how far the text advances along its baseline, points: at
//             least cairo's x_advance for it
//   Notes:    ASCII and the degree sign are measured; any other character
//             counts as the widest glyph of the font and a fifth more.
double TextAdvancePt(std::string_view utf8, const TextFont& font);

// The ink about the baseline of any of those glyphs, as parts of the size:
// above it, below it, before the origin and past the advance.
inline constexpr double kInkAboveEm = 0.80;
inline constexpr double kInkBelowEm = 0.236;
inline constexpr double kInkBeforeEm = 0.057;
inline constexpr double kInkPastEm = 0.031;

}  // namespace sextaro::render
