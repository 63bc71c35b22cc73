// What the commands ask of the pictures: the plotting sheet, the sky charts
// and printed pages, drawn with cairo by the picture module (PictureModule.cpp,
// built as sextaro-pictures.so). The program loads the module, and with it
// cairo and the libraries beneath it, only when it draws (cli/PictureModule.h),
// so that every other command starts without them.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "render/PictureKinds.h"
#include "render/PlottingSheet.h"
#include "render/RunPlots.h"
#include "render/SkyChart.h"
#include "render/Volume.h"
#include "render/VolumeLayout.h"

namespace sextaro::render {

// Printed pages of monospace text, as TextPageSetter (TextPages.h) sets them
// on a PDF surface.
class TextPagePrinter {
 public:
  virtual ~TextPagePrinter() = default;
  virtual void BeginSection(std::string runningHead, std::vector<std::string> headingLines) = 0;
  virtual void Line(std::string_view text) = 0;
  // Ends the pages and completes the PDF. Throws std::runtime_error if cairo
  // or the stream failed anywhere along the way.
  virtual void Finish() = 0;
};

// A volume of the HO-214 tables as VolumeSetter (VolumePages.h) draws it on
// a PDF: the title page first, then the sections one after another.
class VolumePrinter {
 public:
  virtual ~VolumePrinter() = default;
  // The section on the pages LayOutSection gave it on the printer's grid.
  virtual void Section(const VolumeSection& section, const std::vector<VolumePage>& pages) = 0;
  // Completes the PDF. Throws std::runtime_error if cairo or the stream
  // failed anywhere along the way.
  virtual void Finish() = 0;
};

class PictureMaker {
 public:
  virtual ~PictureMaker() = default;
  // Each writes a whole picture of that kind to `out`, or throws
  // std::runtime_error (cairo or the stream failed).
  virtual void PlottingSheet(std::ostream& out, SurfaceKind kind, const PlottedFix& plot) const = 0;
  // The charts side by side.
  virtual void SkyCharts(std::ostream& out, SurfaceKind kind,
                         const std::vector<SkyChart>& charts) const = 0;
  // A panel for each run of shots (at least one).
  virtual void RunPlots(std::ostream& out, SurfaceKind kind,
                        const std::vector<PlottedRun>& runs) const = 0;
  // Pages of `columns` characters a line on `paper`.
  virtual std::unique_ptr<TextPagePrinter> TextPages(std::ostream& out, const Paper& paper,
                                                     int columns) const = 0;
  // A volume on `paper`, set on `grid` (VolumeGridFor the paper).
  virtual std::unique_ptr<VolumePrinter> TableVolume(std::ostream& out, const Paper& paper,
                                                     const VolumeGrid& grid,
                                                     const VolumeTitle& title) const = 0;
};

// The module's one exported function, looked up by this name.
inline constexpr const char* kPictureMakerSymbol = "sextaro_picture_maker";
using PictureMakerEntry = const PictureMaker* (*)();

}  // namespace sextaro::render
