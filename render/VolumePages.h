// A volume of the HO-214 tables drawn on a PDF surface: its title page,
// then each latitude and name on the pages LayOutSection (VolumeLayout.h)
// gave it, under running heads naming the latitude, the name and the
// declinations of the page, each page numbered at its foot and each
// latitude and name a bookmark.
#pragma once

#include <string>
#include <vector>

#include "render/PictureSurface.h"
#include "render/Volume.h"
#include "render/VolumeLayout.h"

namespace sextaro::render {

class VolumeSetter {
 public:
  // Draws the title page and sets the document's information. The surface
  // is a PDF of the grid's paper.
  VolumeSetter(PictureSurface& surface, const VolumeGrid& grid, const VolumeTitle& title);

  // The section on its pages, laid out on this grid.
  void Section(const VolumeSection& section, const std::vector<VolumePage>& pages);

 private:
  void Outline(const VolumeSection& section);
  void RunningHead(const VolumeSection& section, const VolumePage& page);
  void Block(const VolumeSection& section, const VolumeBlock& block);
  void Show(double x, double y, const std::string& text);
  void Centre(double y, const std::string& text);
  void Rule(double x0, double y0, double x1, double y1, double widthPt);

  PictureSurface& surface_;
  cairo_t* cr_;
  VolumeGrid grid_;
  std::string lastLat_;  // of the last section, whose latitude's bookmark is latOutline_
  int latOutline_ = PictureSurface::kOutlineTop;
};

}  // namespace sextaro::render
