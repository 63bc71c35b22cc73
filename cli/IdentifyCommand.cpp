// sextaro-cli identify: menu 5's star identification from the latitude, the
// altitude and the azimuth.
#include <cmath>
#include <memory>
#include <string>

#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/Records.h"
#include "cli/Run.h"
#include "cli/ScreenLines.h"
#include "console/Screen.h"
#include "navmath/TypedEntry.h"
#include "starid/IdentifyStar.h"
#include "worksheet/Worksheet.h"

namespace sextaro::cli {

using angles::AngleKind;
using angles::AngleParts;

namespace {

// Of Az and Zn the command line fills just one; the callback tells Run which by the option's
// count. In each angle the direction named is kept as the Negative flag: S for a latitude, W for
// an azimuth angle.
struct IdentifyOptions {
  AngleParts Lat;
  AngleParts Alt;
  AngleParts Az;
  AngleParts Zn;
  OutputOptions Output;
};

// The sign of id.Dec is dropped and set anew from the name, so a declination of 12.5 named S is
// written as -12.5 whichever sign the solution gave it.
Record IdentificationRecord(const StarIdentification& id) {
  Record record;
  // The solution signs the declination by the latitude's name; data are north positive.
  record["dec_deg"] = id.DecName == "S" ? -std::fabs(id.Dec) : std::fabs(id.Dec);
  record["dec_name"] = id.DecName;
  record["same_name"] = !id.ContraryName;
  record["ha_deg"] = id.Ha;
  record["ha_name"] = id.HaName;
  record["lha_deg"] = id.Lha;
  return record;
}

// The solution takes sizes and names apart, so each signed entry is split first: "30 33 N" becomes
// 30.55 with "N", and an azimuth of "24 W" becomes 24 with "W". With `byZn` the azimuth angle and
// its name are both derived from Zn, and opt.Az is not read.
void Run(const IdentifyOptions& opt, bool byZn) {
  const std::string latName = opt.Lat.Negative ? "S" : "N";
  const double lat = AngleMagnitude(opt.Lat.Deg, opt.Lat.Min);
  const double alt = AngleMagnitude(opt.Alt.Deg, opt.Alt.Min);
  double az = 0;
  std::string azName;
  if (byZn) {
    const double zn = AngleMagnitude(opt.Zn.Deg, opt.Zn.Min);
    az = AzimuthFromZn(zn, latName, StartWorksheet().AzEntry);
    azName = AzimuthNameOfZn(zn);
  } else {
    az = AngleMagnitude(opt.Az.Deg, opt.Az.Min);
    azName = opt.Az.Negative ? "W" : "E";
  }
  // Solved before WriteOutput is called, so an exception here comes before any output.
  const StarIdentification id = SolveStarIdentification(lat, latName, alt, az, azName);

  WriteOutput(opt.Output.Path, [&](std::ostream& out) {
    if (opt.Output.Format == OutputFormat::Json) {
      RecordStream records(out, opt.Output.Format, RecordStream::Shape::One, {});
      records.Write(IdentificationRecord(id));
      records.Finish();
    } else {
      // The text is first printed to a Screen in memory, and its rows are then copied out.
      Screen screen;
      PrintStarIdentification(screen, id);
      for (const std::string& line : PrintedRows(screen)) out << line << '\n';
    }
  });
}

}  // namespace

void AddIdentifyCommand(CLI::App& app) {
  CLI::App* cmd = AddCommand(app, "identify", "Identify a body from its altitude and azimuth",
                             {"sextaro-cli identify --lat \"30 33 N\" --alt 50 --az \"24 W\"",
                              "sextaro-cli identify --lat 40N --alt 30 --zn 210 --format json"});
  auto opt = std::make_shared<IdentifyOptions>();
  AddAngleOption(*cmd, "--lat", opt->Lat, AngleKind::Latitude, "Latitude")->required();
  CLI::Option* alt =
      AddAngleOption(*cmd, "--alt", opt->Alt, AngleKind::Altitude, "Observed altitude")->required();
  CLI::Option* az = AddAngleOption(*cmd, "--az", opt->Az, AngleKind::AzimuthAngle,
                                   "Azimuth angle Az, 0 to 180, named E or W");
  CLI::Option* zn =
      AddAngleOption(*cmd, "--zn", opt->Zn, AngleKind::Direction, "True azimuth Zn, 0 to 360");
  // This refuses both azimuths together; the callback refuses neither, which an exclusion cannot
  // express.
  az->excludes(zn);
  AddOutputOptions(*cmd, opt->Output, {OutputFormat::Text, OutputFormat::Json});
  cmd->callback([opt, alt, az, zn] {
    if (opt->Alt.Negative) throw UsageError(alt->get_name(), "the body must be above the horizon");
    if (az->count() == 0 && zn->count() == 0) throw UsageError("--az", "needed, or --zn");
    Run(*opt, zn->count() > 0);
  });
}

}  // namespace sextaro::cli
