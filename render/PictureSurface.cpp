/*
 * Wraps a cairo surface and its context for one output stream. PDF and SVG bytes reach the stream
 * through WriteToStream as cairo produces them, while a PNG is drawn in memory and written only by
 * Finish. Cairo keeps the first error on the context or surface, so drawing code need not test
 * each call: Check turns the kept status into an exception at page ends, outline entries and
 * Finish.
 */
#include "render/PictureSurface.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sextaro::render {
namespace {

// `closure` is the stream itself, since the address of the reference out_ is that of the stream it
// names. A failed write is returned as a status for cairo to record.
cairo_status_t WriteToStream(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::ostream*>(closure);
  out->write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
  return *out ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

void Check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
  }
}

static_assert(PictureSurface::kOutlineTop == CAIRO_PDF_OUTLINE_ROOT);

}  // namespace

PictureSurface::PictureSurface(std::ostream& out, SurfaceKind kind, double widthPt, double heightPt)
    : out_(out), kind_(kind), width_(widthPt), height_(heightPt) {
  switch (kind) {
    case SurfaceKind::Pdf:
      surface_ = cairo_pdf_surface_create_for_stream(WriteToStream, &out_, widthPt, heightPt);
      break;
    case SurfaceKind::Svg:
      surface_ = cairo_svg_surface_create_for_stream(WriteToStream, &out_, widthPt, heightPt);
      break;
    case SurfaceKind::Png:
      // Rounded up so that a fractional size loses no edge: 100.3 pt becomes 200.6, hence 201
      // pixels.
      surface_ = cairo_image_surface_create(
          CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(widthPt * kPngPixelsPerPoint)),
          static_cast<int>(std::ceil(heightPt * kPngPixelsPerPoint)));
      break;
  }
  cr_ = cairo_create(surface_);
  // A surface that could not be made also shows here, as cairo_create then returns a context in
  // error. The destructor does not run when a constructor throws, so both are released first,
  // after the status is read.
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
    cairo_status_t status = cairo_status(cr_);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    Check(status);
  }
  if (kind == SurfaceKind::Png) {
    // A picture on white, drawn in points like the others.
    cairo_set_source_rgb(cr_, 1, 1, 1);
    // A new ARGB32 image is transparent.
    cairo_paint(cr_);
    cairo_scale(cr_, kPngPixelsPerPoint, kPngPixelsPerPoint);
  }
}

// Destroying an unfinished PDF or SVG surface can still write to the stream, so the stream must
// outlive this object.
PictureSurface::~PictureSurface() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void PictureSurface::ShowPage() {
  if (kind_ == SurfaceKind::Png) throw std::runtime_error("a PNG holds a single page");
  cairo_show_page(cr_);
  Check(cairo_status(cr_));
  ++page_;
}

void PictureSurface::SetDocumentInfo(const std::string& title, const std::string& subject,
                                     const std::string& creator) {
  if (kind_ != SurfaceKind::Pdf) throw std::logic_error("only a PDF has document information");
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_SUBJECT, subject.c_str());
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, creator.c_str());
}

int PictureSurface::AddOutline(int parentId, const std::string& name, int page) {
  if (kind_ != SurfaceKind::Pdf) throw std::logic_error("only a PDF has an outline");
  // Cairo's link syntax, with pages counted from 1 as in Page(): "page=3" opens the third.
  const std::string link = "page=" + std::to_string(page);
  const int id = cairo_pdf_surface_add_outline(surface_, parentId, name.c_str(), link.c_str(),
                                               CAIRO_PDF_OUTLINE_FLAG_OPEN);
  Check(cairo_surface_status(surface_));
  return id;
}

void PictureSurface::Finish() {
  Check(cairo_status(cr_));
  if (kind_ == SurfaceKind::Png) {
    cairo_surface_flush(surface_);
    Check(cairo_surface_write_to_png_stream(surface_, WriteToStream, &out_));
  }
  cairo_surface_finish(surface_);
  // Finishing writes whatever cairo still holds, so a failure in those last bytes shows only in
  // the status read afterwards.
  Check(cairo_surface_status(surface_));
}

}  // namespace sextaro::render
