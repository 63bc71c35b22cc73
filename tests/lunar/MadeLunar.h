// A lunar distance made by the reference (make_lunar.py: PyEphem's
// topocentric places, Saemundsson's refraction on each limb, index error and
// dip put back in), and the command line of sextaro-cli lunar that works it.
#pragma once

#include <cstdio>
#include <string>

#include "tests/support/RunCommand.h"

namespace sextaro::testing {

struct MadeLunar {
  double DistanceDeg = 0;    // the sextant's reading
  double MoonHsDeg = 0;      // the Moon's lower limb
  double BodyHsDeg = 0;      // the Sun's lower limb, a star's or planet's centre
  double GeocentricDeg = 0;  // PyEphem's own distance of the centres
  double TtMinusUtS = 0;     // the TT - UT of PyEphem's sky
  bool Made = false;
};

// `body` as make_lunar.py takes it ("far:Aldebaran" for the far limb).
inline MadeLunar MakeLunar(const std::string& body, const std::string& ut, double latDeg,
                           double lonDeg) {
  char command[512];
  std::snprintf(command, sizeof command, "/usr/bin/python3 %s '%s' '%s' %.6f %.6f",
                SEXTARO_LUNAR_SCRIPT, body.c_str(), ut.c_str(), latDeg, lonDeg);
  const CommandRun run = RunCommand(command);
  MadeLunar m;
  m.Made = run.Status == 0 &&
           std::sscanf(run.Out.c_str(), "%lf %lf %lf %lf %lf", &m.DistanceDeg, &m.MoonHsDeg,
                       &m.BodyHsDeg, &m.GeocentricDeg, &m.TtMinusUtS) == 5;
  return m;
}

// The observer make_lunar.py reads the sextant as.
inline const char* const kMadeObserver =
    "--height-of-eye-m 3 --index-error 1.2 --temperature 18 --pressure 1022";

}  // namespace sextaro::testing
