// Writes one series of the ephemeris for the build: `make_ephemeris NAME
// FILE`, NAME as EphemerisSeries.h names the series. The coefficients go to
// FILE as the machine's doubles, through a file beside it renamed at the
// end, so that a failed run leaves no file behind.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "almanac/EphemerisFit.h"

int main(int argc, char** argv) {
  using namespace sextaro::almanac;
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_ephemeris NAME FILE\n");
    return 2;
  }
  const std::string_view name = argv[1];
  for (std::size_t s = 0; s < kSeriesShapes.size(); ++s) {
    if (kSeriesShapes[s].Name != name) continue;
    const std::vector<double> fit = FitSeries(static_cast<Series>(s));
    const std::filesystem::path file = argv[2];
    const std::filesystem::path partial = file.string() + ".partial";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(fit.data()),
                static_cast<std::streamsize>(fit.size() * sizeof(double)));
      if (!out) {
        std::fprintf(stderr, "make_ephemeris: cannot write %s\n", partial.c_str());
        std::filesystem::remove(partial);
        return 1;
      }
    }
    std::error_code e;
    std::filesystem::rename(partial, file, e);
    if (e) {
      std::fprintf(stderr, "make_ephemeris: %s: %s\n", file.c_str(), e.message().c_str());
      std::filesystem::remove(partial, e);
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "make_ephemeris: no series \"%s\"\n", argv[1]);
  return 2;
}
