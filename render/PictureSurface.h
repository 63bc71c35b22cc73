// A cairo surface for a picture or printed pages, chosen by the output's name
// (.pdf, .svg, .png) and written to a stream as it is drawn, so that
// OutputFile (cli/OutputFile.h) can put the file in place whole or not at all:
//
//   OutputFile file(path);
//   PictureSurface surface(file.Stream(), *SurfaceKindFromName(path), 595, 842);
//   DrawSomething(surface.Context());
//   surface.Finish();
//   file.Commit();
//
// Sizes are in points (1/72 inch); drawing is in points on every kind.
#pragma once

#include <cairo.h>

#include <ostream>
#include <string>

#include "render/PictureKinds.h"

namespace sextaro::render {

class PictureSurface {
 public:
  // A PNG has this many pixels to the point (144 pixels to the inch).
  static constexpr double kPngPixelsPerPoint = 2;

  PictureSurface(std::ostream& out, SurfaceKind kind, double widthPt, double heightPt);
  ~PictureSurface();
  PictureSurface(const PictureSurface&) = delete;
  PictureSurface& operator=(const PictureSurface&) = delete;

  cairo_t* Context() { return cr_; }
  SurfaceKind Kind() const { return kind_; }
  double WidthPt() const { return width_; }
  double HeightPt() const { return height_; }

  // Ends the page; the next drawing goes on a new one. PDF and SVG only: a
  // PNG holds a single page.
  void ShowPage();
  // The page being drawn, from 1.
  int Page() const { return page_; }

  // PDF only (std::logic_error on another kind): the document's title,
  // subject and creator, and an entry of its outline (a bookmark) under
  // `parentId` (kOutlineTop for the top level) that opens `page`. Returns the
  // entry's id, the parent of the entries under it.
  static constexpr int kOutlineTop = 0;
  void SetDocumentInfo(const std::string& title, const std::string& subject,
                       const std::string& creator);
  int AddOutline(int parentId, const std::string& name, int page);
  // Completes the output. Throws std::runtime_error if cairo or the stream
  // failed anywhere along the way.
  void Finish();

 private:
  std::ostream& out_;
  SurfaceKind kind_;
  double width_;
  double height_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  int page_ = 1;
};

}  // namespace sextaro::render
