// What a printed volume of the HO-214 tables shows, as text made by the
// table's own printers: for each whole latitude and name, every tabulated
// declination once as a column of cells, one cell per whole hour angle from
// 0 while the altitude is 5° or more.
#pragma once

#include <string>
#include <vector>

namespace sextaro::render {

// One cell, each field as the table command prints it: altitude "74 30.0",
// Δd "1.0" or " 99", Δt " 03", Z "180.0".
struct VolumeCell {
  std::string Alt;
  std::string DeltaD;
  std::string DeltaT;
  std::string Z;
};

struct VolumeColumn {
  std::string Dec;  // "15°30'"
  // Rows[ha] for the hour angles 0, 1, ... while the altitude is 5° or more;
  // none at all when it is below 5° already on the meridian.
  std::vector<VolumeCell> Rows;
};

// One latitude and name: the unit a reader looks up.
struct VolumeSection {
  std::string Lat;  // "31°00'"
  bool Contrary = false;
  std::vector<VolumeColumn> Columns;  // declinations upward
};

// The title page and the PDF's document information.
struct VolumeTitle {
  std::string Title;               // "HO-214 ..." on the title page and as the PDF's title
  std::string Subject;             // the PDF's subject
  std::string Creator;             // the program and its version
  std::vector<std::string> Facts;  // the latitudes, declinations, names: a line each
  std::vector<std::string> Usage;  // how the entries are used, kUsageColumns at most a line
  static constexpr int kUsageColumns = 80;
};

}  // namespace sextaro::render
