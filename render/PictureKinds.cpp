/*
 * Turns names typed in any case into the picture kinds and papers, by lowering a copy and
 * comparing it whole; an unknown name gives an empty optional.
 */
#include "render/PictureKinds.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace sextaro::render {

std::optional<SurfaceKind> SurfaceKindFromName(std::string_view name) {
  // The last dot counts: "fix.v2.PDF" is a Pdf.
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string extension(name.substr(dot + 1));
  // Taken as unsigned char because tolower is undefined for negative values other than EOF.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "pdf") return SurfaceKind::Pdf;
  if (extension == "svg") return SurfaceKind::Svg;
  if (extension == "png") return SurfaceKind::Png;
  return {};
}

std::optional<Paper> PaperByName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Paper& paper : {kA4, kLetter}) {
    if (paper.Name == lower) return paper;
  }
  return {};
}

}  // namespace sextaro::render
