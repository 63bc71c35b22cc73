// The kinds of picture and the papers the commands name, apart from the
// drawing (cairo) so that a command reads its options without loading it.
#pragma once

#include <optional>
#include <string_view>

namespace sextaro::render {

enum class SurfaceKind { Pdf, Svg, Png };

// By the name's extension, in any case; none for another name.
std::optional<SurfaceKind> SurfaceKindFromName(std::string_view name);

struct Paper {
  std::string_view Name;
  double WidthPt;
  double HeightPt;
};

inline constexpr Paper kA4{"a4", 595.276, 841.890};
inline constexpr Paper kLetter{"letter", 612, 792};

// "a4" or "letter", in any case.
std::optional<Paper> PaperByName(std::string_view name);

}  // namespace sextaro::render
