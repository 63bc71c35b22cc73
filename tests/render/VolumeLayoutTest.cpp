/*
 * Checks how a volume's pages are measured and how columns of rows are broken into blocks over
 * them. The grid for each paper is held to its margins and type sizes, then LayOutSection is run
 * on small hand-worked grids whose pages are compared block by block. A last sweep feeds it row
 * counts computed from the altitude formula and checks the rules of breaking instead of fixed
 * positions. In both, a row count belongs to one column, and neighbouring columns form a group as
 * wide as the grid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "angles/AngleMath.h"
#include "render/VolumeLayout.h"

namespace sextaro::render {
namespace {

TEST(VolumeGrid, LegibleTypeAndTheLineFitTheirPaper) {
  for (const Paper& paper : {kA4, kLetter}) {
    const VolumeGrid grid = VolumeGridFor(paper);
    SCOPED_TRACE(std::string(paper.Name));
    EXPECT_GE(grid.Columns, 5) << "five declinations side by side";
    EXPECT_GE(grid.FontPt, kSmallestTypePt);
    EXPECT_LE(grid.FontPt, kLargestTypePt);
    // X at the full character count is the right end of a line; 1e-9 absorbs rounding when that
    // end falls on the margin.
    EXPECT_LE(grid.X(LineChars(grid.Columns)), paper.WidthPt - grid.MarginPt + 1e-9);
    EXPECT_LE(grid.FootY(), paper.HeightPt - grid.MarginPt);
    EXPECT_GT(grid.BodyY(grid.BodyLines - 1), grid.LineY(1));
    EXPECT_LT(grid.BodyY(grid.BodyLines - 1), grid.FootY() - grid.LinePt);
    EXPECT_GE(grid.BodyLines, 80) << "most of a latitude's rows on a page";
  }
}

// A block as (group's first column, first hour angle, end, body line, continued).
struct Placed {
  std::size_t FirstColumn;
  int FirstHa;
  int EndHa;
  int Line;
  bool Continued;
  // Lets EXPECT_EQ compare whole nested vectors of pages and blocks.
  bool operator==(const Placed&) const = default;
};

// A page without blocks still adds an empty entry, so the number of pages is compared as well.
std::vector<std::vector<Placed>> Placements(const std::vector<VolumePage>& pages) {
  std::vector<std::vector<Placed>> placed;
  for (const VolumePage& page : pages) {
    auto& blocks = placed.emplace_back();
    for (const VolumeBlock& b : page.Blocks) {
      blocks.push_back({b.FirstColumn, b.FirstHa, b.EndHa, b.Line, b.Continued});
    }
  }
  return placed;
}

VolumeGrid SmallGrid(int columns, int bodyLines) {
  VolumeGrid grid;
  grid.Columns = columns;
  grid.BodyLines = bodyLines;
  return grid;
}

// A block takes 2 heading lines and its rows, and a blank line parts it from the next. On 30
// lines, 12 rows end at 14, the next block starts at 15, and 15 + 2 + 13 = 30 lets 13 more rows
// fit exactly.
TEST(LayOutSection, BlocksFollowEachOtherAndBreakAfterAFifthRow) {
  const struct {
    const char* what;
    std::vector<int> rows;
    int columns;
    std::vector<std::vector<Placed>> pages;
  } cases[] = {
      // 14 lines, a blank, then 13 lines are left: 10 rows of the second
      // group. 25 of its other 30 would fill the next page and leave 5, so
      // 20 go there and the last 10 share a page with the third group.
      {"a long group runs over pages, ten rows at least on each",
       {12, 8, 40, 40, 3},
       2,
       {{{0, 0, 12, 0, false}, {2, 0, 10, 15, false}},
        {{2, 10, 30, 0, true}},
        {{2, 30, 40, 0, true}, {4, 0, 3, 13, false}}}},
      {"fewer than ten rows' room starts a new page",
       {20, 20},
       1,
       {{{0, 0, 20, 0, false}}, {{1, 0, 20, 0, false}}}},
      {"a group that cannot leave ten rows on each side starts a new page",
       {12, 19},
       1,
       {{{0, 0, 12, 0, false}}, {{1, 0, 19, 0, false}}}},
      {"a group that fills the rest of the page exactly stays on it",
       {12, 13},
       1,
       {{{0, 0, 12, 0, false}, {1, 0, 13, 15, false}}}},
      {"a group below 5 degrees throughout takes its heading's lines",
       {0, 0, 7},
       2,
       {{{0, 0, 0, 0, false}, {2, 0, 7, 3, false}}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Placements(LayOutSection(c.rows, SmallGrid(c.columns, 30))), c.pages) << c.what;
  }
}

// Every page of a real volume's sections: the groups' rows each once, in
// order, within the page, blocks apart, breaks after a fifth row.
TEST(LayOutSection, EveryRowOnceWithinItsPage) {
  const VolumeGrid grid = VolumeGridFor(kA4);
  for (int lat = 0; lat <= 80; lat += 20) {
    for (const bool contrary : {false, true}) {
      std::vector<int> rows;
      for (double dec = 0; dec <= 29.5; dec += 0.5) {
        // Rows while sin(alt) = sin L sin d + cos L cos d cos t is sin 5° or more.
        using angles::ToRad;
        const double sinL = std::sin(ToRad(double(lat)));
        const double cosL = std::cos(ToRad(double(lat)));
        const double d = ToRad(contrary ? -dec : dec);
        int n = 0;
        // Counts the whole hour angles from 0° up that pass. At latitude 80°, contrary declination
        // 29.5° peaks at -19.5° and gives 0 rows; the same name is still 19.5° high at 180°, where
        // the bound stops the count at 181.
        while (n <= 180 && sinL * std::sin(d) + cosL * std::cos(d) * std::cos(ToRad(double(n))) >=
                               std::sin(ToRad(5.0))) {
          ++n;
        }
        rows.push_back(n);
      }
      SCOPED_TRACE("lat " + std::to_string(lat) + (contrary ? " contrary" : " same"));
      // Both outlive the page loop, because a group may continue on the next page.
      std::size_t group = 0;
      int nextHa = 0;
      for (const VolumePage& page : LayOutSection(rows, grid)) {
        int freeLine = 0;
        for (const VolumeBlock& b : page.Blocks) {
          // A new group has to start exactly one grid width on, so none is skipped, and its hour
          // angles begin again at 0.
          if (b.FirstColumn != group) {
            ASSERT_EQ(b.FirstColumn, group + static_cast<std::size_t>(grid.Columns));
            group = b.FirstColumn;
            nextHa = 0;
          }
          EXPECT_EQ(b.FirstHa, nextHa);
          EXPECT_EQ(b.Continued, b.FirstHa > 0);
          EXPECT_GE(b.Line, freeLine);
          const int endLine = b.Line + kHeadingLines + b.EndHa - b.FirstHa;
          EXPECT_LE(endLine, grid.BodyLines);
          freeLine = endLine + 1;
          nextHa = b.EndHa;
          // The longest column sets the group's rows; shorter ones end earlier within the block.
          // ColumnCount keeps the range inside rows.
          const auto first = rows.begin() + static_cast<std::ptrdiff_t>(b.FirstColumn);
          const int groupRows =
              *std::max_element(first, first + static_cast<std::ptrdiff_t>(b.ColumnCount));
          if (b.EndHa < groupRows) {
            EXPECT_EQ(b.EndHa % kRowsPerGroup, 0) << "a break after a fifth";
          }
          // Applies to the first, middle and last parts alike. A group that fits whole may be
          // shorter, such as one of 3 rows.
          if (groupRows > b.EndHa - b.FirstHa) {
            EXPECT_GE(b.EndHa - b.FirstHa, kLeastRowsOnAPage) << "a part of a broken block";
          }
        }
      }
      EXPECT_GE(group + static_cast<std::size_t>(grid.Columns), rows.size()) << "the last group";
    }
  }
}

TEST(LayOutSection, AGridTooSmallForABlockIsRefused) {
  EXPECT_THROW(LayOutSection({10}, SmallGrid(0, 40)), std::invalid_argument);
  // One line short of a heading and two least parts: 2 + 2 × 10 - 1 = 21.
  EXPECT_THROW(LayOutSection({10}, SmallGrid(5, kHeadingLines + 2 * kLeastRowsOnAPage - 1)),
               std::invalid_argument);
}

}  // namespace
}  // namespace sextaro::render
