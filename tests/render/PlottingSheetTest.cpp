// The sheet as drawn: its marks where its layout put them, and each crowded
// sheet written beside the test for a look.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "render/PlottingSheet.h"
#include "render/PlottingSheetLayout.h"
#include "tests/render/SheetFixtures.h"

namespace sextaro::render {
namespace {

TEST(PlottingSheetTest, TheFixsDotIsDrawnAtItsPosition) {
  for (const testing::Sheet& s : testing::CrowdedSheets()) {
    if (!s.Plot.Result.HasFix()) continue;
    SCOPED_TRACE(s.Name);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kSheetWidthPt),
                                   static_cast<int>(kSheetHeightPt)),
        cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    DrawPlottingSheet(cr, s.Plot);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    // Written beside the test for a look: "PlottingSheetTest polaris run.png".
    cairo_surface_write_to_png(surface.get(),
                               (std::string("PlottingSheetTest ") + s.Name + ".png").c_str());
    const Point p = SheetProjection::For(s.Plot).Of(s.Plot.Result.At);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const auto pixel = [&](double x, double y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<int>(y) * stride);
      return row[static_cast<int>(x)] & 0xFFFFFF;
    };
    // The dot is black at the point (over the lines that cross there).
    EXPECT_EQ(pixel(p.X, p.Y), 0u);
  }
}

}  // namespace
}  // namespace sextaro::render
