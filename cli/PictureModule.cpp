#include "cli/PictureModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace sextaro::cli {
namespace {

constexpr const char* kModuleName = "sextaro-pictures.so";

// Beside the program, then where the install puts it (SEXTARO_PICTURES_DIR:
// from the program's folder, or absolute).
std::vector<std::filesystem::path> Places() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder = error ? std::filesystem::path() : program.parent_path();
  return {folder / kModuleName, folder / SEXTARO_PICTURES_DIR / kModuleName};
}

const render::PictureMaker& Load() {
  std::string tried;
  for (const std::filesystem::path& place : Places()) {
    // Kept loaded for the rest of the run: the pictures are drawn by it.
    if (void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      auto entry =
          reinterpret_cast<render::PictureMakerEntry>(dlsym(module, render::kPictureMakerSymbol));
      if (entry) return *entry();
      tried += "; " + place.string() + ": no " + render::kPictureMakerSymbol;
      continue;
    }
    tried += std::string("; ") + dlerror();
  }
  throw std::runtime_error("the picture module could not be loaded" + tried);
}

}  // namespace

const render::PictureMaker& Pictures() {
  static const render::PictureMaker& pictures = Load();
  return pictures;
}

}  // namespace sextaro::cli
