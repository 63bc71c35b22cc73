// The layout's text extents against cairo's own, as the pictures draw text
// (LabelDrawing.h) on a PNG's scale of two pixels to the point.
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "render/LabelDrawing.h"
#include "render/LabelText.h"

namespace sextaro::render {
namespace {

TEST(LabelTextTest, CairoSetsTheTextWithinTheBoxTheLayoutKnows) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()),
                                                              cairo_destroy);
  cairo_scale(cr.get(), 2, 2);
  std::vector<std::string> texts = {"Zubenelgenubi",      "Al Na'ir", "Hc 39°24.0'  Zn 251.6°",
                                    "DR 20:18 (far out)", "070°15'W", "Weak fix 22:40",
                                    "jfj[](){}|/\\@WMW%&"};
  for (char c = ' '; c <= '~'; ++c) texts.emplace_back(1, c);
  for (double size : {7.0, 8.0, 9.0, 10.0, 13.0, 14.0}) {
    for (bool bold : {false, true}) {
      const TextFont font{size, bold};
      UseFont(cr.get(), font);
      for (const std::string& text : texts) {
        SCOPED_TRACE("\"" + text + "\" at " + std::to_string(size) + (bold ? " bold" : ""));
        cairo_text_extents_t e;
        cairo_text_extents(cr.get(), text.c_str(), &e);
        const double advance = TextAdvancePt(text, font);
        // Never short, and long by no more than the table's rounding up.
        EXPECT_LE(e.x_advance, advance + 1e-9);
        EXPECT_GE(e.x_advance, advance - 0.001 * size * static_cast<double>(text.size()));
        if (e.width == 0) continue;  // a space has no ink
        EXPECT_GE(e.x_bearing, -kInkBeforeEm * size);
        EXPECT_LE(e.x_bearing + e.width, advance + kInkPastEm * size);
        EXPECT_GE(e.y_bearing, -kInkAboveEm * size);
        EXPECT_LE(e.y_bearing + e.height, kInkBelowEm * size);
      }
    }
  }
}

TEST(LabelTextTest, AnUnmeasuredCharacterCountsWide) {
  const TextFont font{10, false};
  EXPECT_EQ(TextAdvancePt("°", font), 5);
  EXPECT_GT(TextAdvancePt("\xE2\x80\x99", font), TextAdvancePt("W", {10, true}));  // ’
}

}  // namespace
}  // namespace sextaro::render
