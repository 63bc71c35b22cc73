/*
 * Sets sections of text on sheets of a picture surface that writes to a string stream, and checks
 * the sheets and bytes that result. The setter works on the surface it is given, so it is finished
 * first, then the surface, and only then is the stream read. Other tests cover the surface alone
 * and the lookup of kinds and papers by name.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "render/TextPages.h"

namespace sextaro::render {
namespace {

// Page objects, not the one /Pages tree.
int CountPages(const std::string& pdf) {
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1)) {
    // The search also hits "/Type /Pages", of which it is a prefix; comparing 12 characters takes
    // in the "s" that tells them apart.
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  }
  return pages;
}

TEST(TextPageSetter, SectionsStartSheetsAndLongOnesRunOn) {
  std::ostringstream out;
  PictureSurface surface(out, SurfaceKind::Pdf, kA4.WidthPt, kA4.HeightPt);
  TextPageSetter setter(surface, 72);
  ASSERT_GT(setter.LinesPerSheet(), 40) << "a sheet holds a useful number of lines";

  setter.BeginSection("short", {"heading"});
  setter.Line("one line");
  setter.BeginSection("empty");
  // The heading line repeats on each sheet, so a sheet holds one line fewer.
  setter.BeginSection("long", {"heading"});
  for (int i = 0; i < setter.LinesPerSheet(); ++i) setter.Line("row " + std::to_string(i));
  setter.Finish();
  surface.Finish();

  // One sheet for "short", one for "empty" though it has no lines, two for "long": at 50 lines a
  // sheet, 49 rows fit under the heading and the 50th runs on.
  EXPECT_EQ(setter.SheetCount(), 4);
  EXPECT_EQ(out.str().rfind("%PDF-", 0), 0u);
  EXPECT_EQ(CountPages(out.str()), 4);
}

// Lines per sheet stand in for type size: larger type leaves fewer.
TEST(TextPageSetter, TypeIsAsLargeAsTheWidestLineAllows) {
  std::ostringstream out;
  PictureSurface surface(out, SurfaceKind::Pdf, kLetter.WidthPt, kLetter.HeightPt);
  // Forty columns fit at the largest size, 120 only in smaller type.
  EXPECT_LT(TextPageSetter(surface, 40).LinesPerSheet(),
            TextPageSetter(surface, 120).LinesPerSheet());
}

TEST(PictureSurface, APngHoldsOnePage) {
  std::ostringstream out;
  PictureSurface surface(out, SurfaceKind::Png, 100, 50);
  EXPECT_THROW(surface.ShowPage(), std::runtime_error);
  surface.Finish();
  // A PNG's signature has these letters after its first byte.
  EXPECT_EQ(out.str().substr(1, 3), "PNG");
}

TEST(PictureSurface, KindAndPaperFromTheirNames) {
  EXPECT_EQ(SurfaceKindFromName("sheet.PDF"), SurfaceKind::Pdf);
  // The dot in the directory's name must not be taken for the extension's.
  EXPECT_EQ(SurfaceKindFromName("dir.v2/sky.svg"), SurfaceKind::Svg);
  EXPECT_EQ(SurfaceKindFromName("sky.png"), SurfaceKind::Png);
  EXPECT_EQ(SurfaceKindFromName("page.txt"), std::nullopt);
  EXPECT_EQ(PaperByName("Letter")->WidthPt, 612);
  EXPECT_EQ(PaperByName("a5"), std::nullopt);
}

}  // namespace
}  // namespace sextaro::render
