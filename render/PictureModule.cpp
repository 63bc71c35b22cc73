// The picture module: the drawing of PlottingSheet, SkyChart and TextPages
// behind the PictureMaker that the program loads (render/Pictures.h).
#include <cairo.h>

#include "render/PictureSurface.h"
#include "render/Pictures.h"
#include "render/TextPages.h"
#include "render/VolumePages.h"

namespace sextaro::render {
namespace {

// Sets text pages through a TextPageSetter that draws on this object's own PDF surface. surface_
// must stay declared before setter_: members are built in declaration order and destroyed in
// reverse, so the setter never outlives the surface it was given.
class PdfTextPages : public TextPagePrinter {
 public:
  PdfTextPages(std::ostream& out, const Paper& paper, int columns)
      : surface_(out, SurfaceKind::Pdf, paper.WidthPt, paper.HeightPt),
        setter_(surface_, columns) {}

  void BeginSection(std::string runningHead, std::vector<std::string> headingLines) override {
    setter_.BeginSection(std::move(runningHead), std::move(headingLines));
  }
  void Line(std::string_view text) override { setter_.Line(text); }
  void Finish() override {
    // The setter ends its pages first, because cairo takes no more drawing once the surface is
    // finished.
    setter_.Finish();
    surface_.Finish();
  }

 private:
  PictureSurface surface_;
  TextPageSetter setter_;
};

class PdfVolume : public VolumePrinter {
 public:
  PdfVolume(std::ostream& out, const Paper& paper, const VolumeGrid& grid, const VolumeTitle& title)
      : surface_(out, SurfaceKind::Pdf, paper.WidthPt, paper.HeightPt),
        setter_(surface_, grid, title) {}

  void Section(const VolumeSection& section, const std::vector<VolumePage>& pages) override {
    setter_.Section(section, pages);
  }
  void Finish() override { surface_.Finish(); }

 private:
  PictureSurface surface_;
  VolumeSetter setter_;
};

class CairoPictures : public PictureMaker {
 public:
  void PlottingSheet(std::ostream& out, SurfaceKind kind, const PlottedFix& plot) const override {
    PictureSurface surface(out, kind, kSheetWidthPt, kSheetHeightPt);
    DrawPlottingSheet(surface.Context(), plot);
    surface.Finish();
  }

  void SkyCharts(std::ostream& out, SurfaceKind kind,
                 const std::vector<SkyChart>& charts) const override {
    // The size is fixed when the surface is made, so the width covers every chart at once: three
    // charts give 3 * kSkyChartWidthPt.
    PictureSurface surface(out, kind, kSkyChartWidthPt * static_cast<double>(charts.size()),
                           kSkyChartHeightPt);
    for (const SkyChart& chart : charts) {
      DrawSkyChart(surface.Context(), chart);
      // The shifts add up, so the third chart starts at 2 * kSkyChartWidthPt. This relies on
      // DrawSkyChart leaving the context's transformation as it found it.
      cairo_translate(surface.Context(), kSkyChartWidthPt, 0);
    }
    surface.Finish();
  }

  void RunPlots(std::ostream& out, SurfaceKind kind,
                const std::vector<PlottedRun>& runs) const override {
    const RunPicture size = RunPictureSize(runs.size());
    PictureSurface surface(out, kind, size.WidthPt, size.HeightPt);
    DrawRunPlots(surface.Context(), runs);
    surface.Finish();
  }

  std::unique_ptr<TextPagePrinter> TextPages(std::ostream& out, const Paper& paper,
                                             int columns) const override {
    // The printer's surface keeps a reference to `out`, so the stream must outlive the returned
    // printer.
    return std::make_unique<PdfTextPages>(out, paper, columns);
  }

  std::unique_ptr<VolumePrinter> TableVolume(std::ostream& out, const Paper& paper,
                                             const VolumeGrid& grid,
                                             const VolumeTitle& title) const override {
    return std::make_unique<PdfVolume>(out, paper, grid, title);
  }
};

}  // namespace
}  // namespace sextaro::render

// C linkage keeps the name unmangled, so that a lookup of kPictureMakerSymbol finds it, and
// default visibility exports it even where the build hides symbols.
extern "C" __attribute__((visibility("default"))) const sextaro::render::PictureMaker*
sextaro_picture_maker() {  // NOLINT(readability-identifier-naming): the symbol the program asks for
  // Built on the first call and shared by all later ones, which works because CairoPictures holds
  // no state. The caller must not delete it.
  static const sextaro::render::CairoPictures kPictures;
  return &kPictures;
}
