#include "render/VolumeLayout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sextaro::render {
namespace {

// DejaVu Sans Mono, the pages' type, advances every character 1233 of its
// 2048 units to the em.
constexpr double kAdvanceEm = 1233.0 / 2048.0;
constexpr double kLineSpacing = 1.12;  // of the type size: digits need no more
constexpr double kMarginPt = 24;       // about 8 mm, within what printers reach
constexpr int kMostColumns = 12;

double TypeSizeFor(const Paper& paper, int columns) {
  const double widthPt = paper.WidthPt - 2 * kMarginPt;
  return std::min(kLargestTypePt, widthPt / (LineChars(columns) * kAdvanceEm));
}

}  // namespace

VolumeGrid VolumeGridFor(const Paper& paper) {
  VolumeGrid grid;
  grid.Columns = 1;
  while (grid.Columns < kMostColumns && TypeSizeFor(paper, grid.Columns + 1) >= kSmallestTypePt) {
    ++grid.Columns;
  }
  grid.FontPt = TypeSizeFor(paper, grid.Columns);
  grid.AdvancePt = grid.FontPt * kAdvanceEm;
  grid.LinePt = grid.FontPt * kLineSpacing;
  grid.MarginPt = kMarginPt;
  grid.Lines = static_cast<int>(std::floor((paper.HeightPt - 2 * kMarginPt) / grid.LinePt));
  // The running head and its rule, then a blank line and the page number.
  grid.BodyLines = grid.Lines - VolumeGrid::kFirstBodyLine - 2;
  return grid;
}

std::vector<VolumePage> LayOutSection(const std::vector<int>& rowsPerColumn,
                                      const VolumeGrid& grid) {
  if (grid.Columns < 1) throw std::invalid_argument("a volume's grid has no columns");
  if (grid.BodyLines < kHeadingLines + 2 * kLeastRowsOnAPage) {
    throw std::invalid_argument("a volume's page holds too few lines");
  }
  const auto columns = static_cast<std::size_t>(grid.Columns);
  std::vector<VolumePage> pages(1);
  int line = 0;  // the first free body line of the last page
  const auto newPage = [&] {
    pages.emplace_back();
    line = 0;
  };
  for (std::size_t first = 0; first < rowsPerColumn.size(); first += columns) {
    const std::size_t count = std::min(columns, rowsPerColumn.size() - first);
    const auto group = rowsPerColumn.begin() + static_cast<std::ptrdiff_t>(first);
    const int rows = *std::max_element(group, group + static_cast<std::ptrdiff_t>(count));
    if (line > 0) {
      ++line;  // the blank line between blocks
      // Below other blocks a block starts only if it fits, or if it can
      // break with kLeastRowsOnAPage rows on either side.
      const int room = grid.BodyLines - line - kHeadingLines;
      if (rows > room && (room < kLeastRowsOnAPage || rows < 2 * kLeastRowsOnAPage)) newPage();
    }
    VolumeBlock block{first, count, 0, 0, line, false};
    for (;;) {
      const int room = grid.BodyLines - line - kHeadingLines;
      const int rest = rows - block.FirstHa;
      if (rest <= room) {
        block.EndHa = rows;
        pages.back().Blocks.push_back(block);
        line += kHeadingLines + rest;
        break;
      }
      // A break after a fifth row that leaves the next page no fewer than
      // kLeastRowsOnAPage rows, as a book leaves no widow lines.
      int taken = room / kRowsPerGroup * kRowsPerGroup;
      while (rest - taken < kLeastRowsOnAPage && taken - kRowsPerGroup >= kLeastRowsOnAPage) {
        taken -= kRowsPerGroup;
      }
      block.EndHa = block.FirstHa + taken;
      pages.back().Blocks.push_back(block);
      newPage();
      block = {first, count, block.EndHa, 0, 0, true};
    }
  }
  return pages;
}

}  // namespace sextaro::render
