// Where a volume's tables go on the paper, without cairo: the type and its
// grid of characters, and for each latitude and name (a section, Volume.h)
// which declinations and hour angles each page holds.
//
// A page is a monospace grid: the running head on its first line, the page
// number on its last, and between them blocks. A block is a group of
// declinations side by side under their heading, the hour angle down both
// edges, rules between the columns:
//
//   H.A. |         0°00'         |         0°30'         | ... | H.A.
//        |   Alt.   Δd  Δt   Z   |   Alt.   Δd  Δt   Z   | ... |
//      0 | 60 00.0 1.0  02 180.0 | 60 30.0 1.0  02 180.0 | ... |    0
//
// with a thin rule under every fifth hour angle. A section starts a page;
// its blocks follow one another down the pages, and a block too long for
// what is left of a page breaks after a fifth hour angle and goes on under
// its heading again on the next.
#pragma once

#include <cstddef>
#include <vector>

#include "render/PictureKinds.h"

namespace sextaro::render {

// The type and the grid of a volume's pages on one paper. Positions are in
// points from the paper's top left corner, to a character's left edge and to
// a line's baseline.
struct VolumeGrid {
  int Columns = 0;  // declinations side by side
  double FontPt = 0;
  double AdvancePt = 0;  // the width of a character
  double LinePt = 0;     // from one baseline to the next
  double MarginPt = 0;
  int Lines = 0;      // on a page: the running head, the body, the page number
  int BodyLines = 0;  // the lines that hold blocks

  double X(int charColumn) const { return MarginPt + charColumn * AdvancePt; }
  double LineY(int line) const { return MarginPt + FontPt + line * LinePt; }
  double BodyY(int bodyLine) const { return LineY(kFirstBodyLine + bodyLine); }
  double FootY() const { return LineY(Lines - 1); }

  // The running head and a line under it come before the body.
  static constexpr int kFirstBodyLine = 2;
};

// The grid for a paper: as many declinations side by side as leave the type
// at kSmallestTypePt or larger, and the type as large as that width allows,
// up to kLargestTypePt.
VolumeGrid VolumeGridFor(const Paper& paper);

inline constexpr double kSmallestTypePt = 6.5;
inline constexpr double kLargestTypePt = 8;

// The characters of a line. A cell holds a declination's altitude, Δd, Δt
// and Z at one hour angle; a gap with a rule in its middle stands between
// the hour angle and a cell and between two cells.
inline constexpr int kHaChars = 4;  // "H.A.", "180"
inline constexpr int kCellChars = 21;
inline constexpr int kGapChars = 3;

struct FieldSpan {
  int Start;  // in the cell
  int Width;  // the field's text is set flush right in it
};
inline constexpr FieldSpan kAltField{0, 7};
inline constexpr FieldSpan kDeltaDField{8, 3};
inline constexpr FieldSpan kDeltaTField{12, 3};
inline constexpr FieldSpan kZField{16, 5};

// The first character of the cell of the block's column `index` (from 0),
// of the right-hand hour angle after `columns` cells, and the line's width.
constexpr int CellStart(int index) {
  return kHaChars + kGapChars + index * (kCellChars + kGapChars);
}
constexpr int RightHaStart(int columns) {
  return CellStart(columns);
}
constexpr int LineChars(int columns) {
  return RightHaStart(columns) + kHaChars;
}

// A block's two heading lines: the declinations, then the fields' titles.
inline constexpr int kHeadingLines = 2;
inline constexpr int kRowsPerGroup = 5;
// A block that breaks keeps this many rows at least on each page it runs
// over; one that cannot starts on a new page.
inline constexpr int kLeastRowsOnAPage = 10;

struct VolumeBlock {
  std::size_t FirstColumn = 0;  // of the section
  std::size_t ColumnCount = 0;
  int FirstHa = 0;         // the rows shown: hour angles FirstHa to EndHa - 1
  int EndHa = 0;           // FirstHa when no column has an altitude of 5° or more
  int Line = 0;            // the body line of its first heading line
  bool Continued = false;  // its rows began on an earlier page
};

struct VolumePage {
  std::vector<VolumeBlock> Blocks;
};

// LayOutSection
//   Given:    rowsPerColumn  each declination's count of rows (Rows.size())
//             grid           Columns and BodyLines
//   Returned: the section's pages, the declinations in groups of
//             grid.Columns in order (the last group may hold fewer), each
//             group's rows as many as its longest column has
//   Notes:    Blocks are kept one blank line apart. A break falls after a
//             multiple of kRowsPerGroup rows, so that the groups of five
//             stay whole, and leaves kLeastRowsOnAPage rows or more on
//             either side. Throws std::invalid_argument for a grid with no
//             columns or too few body lines to hold a block's heading and
//             twice kLeastRowsOnAPage rows.
std::vector<VolumePage> LayOutSection(const std::vector<int>& rowsPerColumn,
                                      const VolumeGrid& grid);

}  // namespace sextaro::render
