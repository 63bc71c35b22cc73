// The picture module (render/Pictures.h), loaded on first use: from beside
// the program (the build tree), else from where it is installed
// (LIBDIR/sextaro, found from the program's own folder). A module
// that cannot be loaded is a broken installation: std::runtime_error, an
// internal error, naming the places looked in.
#pragma once

#include "render/Pictures.h"

namespace sextaro::cli {

const render::PictureMaker& Pictures();

}  // namespace sextaro::cli
