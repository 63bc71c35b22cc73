#include "cli/Output.h"

#include <optional>

#include "cli/OutputFile.h"
#include "cli/Run.h"
#include "render/PictureSurface.h"

namespace sextaro::cli {
namespace {

std::string NotAPictureName(const std::string& name) {
  return "the picture's name must end in .pdf, .svg or .png, not \"" + name + "\"";
}

}  // namespace

void AddOutputOptions(CLI::App& cmd, OutputOptions& output,
                      std::initializer_list<OutputFormat> allowed) {
  AddFormatOption(cmd, output.Format, allowed);
  AddOutputOption(cmd, output.Path);
}

CLI::Option* AddPlotOption(CLI::App& cmd, std::string& path, const std::string& help) {
  return cmd.add_option("--plot", path, help)
      ->type_name("FILE")
      ->check(CLI::Validator(
          [](const std::string& name) {
            return render::SurfaceKindFromName(name) ? std::string() : NotAPictureName(name);
          },
          ""));
}

void WriteOutput(const std::string& path, const std::function<void(std::ostream&)>& write) {
  OutputFile file(path);
  write(file.Stream());
  file.Commit();
}

void WritePicture(const std::string& path, double widthPt, double heightPt,
                  const std::function<void(cairo_t*)>& draw) {
  const std::optional<render::SurfaceKind> kind = render::SurfaceKindFromName(path);
  if (!kind) throw UsageError("--plot", NotAPictureName(path));
  WriteOutput(path, [&](std::ostream& out) {
    render::PictureSurface surface(out, *kind, widthPt, heightPt);
    draw(surface.Context());
    surface.Finish();
  });
}

}  // namespace sextaro::cli
