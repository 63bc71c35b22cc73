// What every laid-out picture must hold: no label meets another label or
// anything drawn, and every label stays on its page.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/LabelPlacer.h"

namespace sextaro::render::testing {

inline std::string TextOf(const PlacedLabel& label) {
  std::string text;
  for (const TextLine& line : label.Block.Lines) text += (text.empty() ? "" : " / ") + line.Text;
  return "\"" + text + "\"";
}

// Every pair of labels apart, every label apart from every shape drawn, and
// within the box (x0, y0)-(x1, y1).
inline void ExpectNothingOverlaps(const std::vector<PlacedLabel>& labels,
                                  const std::vector<Outline>& drawn, double x0, double y0,
                                  double x1, double y1) {
  for (size_t a = 0; a < labels.size(); ++a) {
    EXPECT_TRUE(Within(labels[a].Box, x0, y0, x1, y1)) << TextOf(labels[a]) << " leaves the page";
    for (size_t b = a + 1; b < labels.size(); ++b)
      EXPECT_FALSE(Overlap(labels[a].Box, labels[b].Box))
          << TextOf(labels[a]) << " meets " << TextOf(labels[b]);
    for (size_t d = 0; d < drawn.size(); ++d)
      EXPECT_FALSE(Overlap(labels[a].Box, drawn[d]))
          << TextOf(labels[a]) << " meets drawn shape " << d << " (" << drawn[d].Corners.size()
          << " corners, first at " << drawn[d].Corners.front().X << ", "
          << drawn[d].Corners.front().Y << ")";
  }
}

}  // namespace sextaro::render::testing
