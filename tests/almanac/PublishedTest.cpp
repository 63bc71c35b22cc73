// The almanac against values printed in the Nautical Almanac and answered by
// the USNO's service (the shared reference's section A). The times are UT1,
// as both tabulate them. Rows marked "doubt" (known misprints or copying
// slips) are left aside.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "almanac/Almanac.h"
#include "tests/almanac/AngleDifference.h"

namespace sextaro::almanac {
namespace {

using nlohmann::json;

std::optional<double> Angle(const json& row, const std::string& name) {
  if (row.contains(name + "_deg_decimal")) return row[name + "_deg_decimal"].get<double>();
  if (!row.contains(name + "_deg")) return std::nullopt;
  double deg = row[name + "_deg"].get<double>() + row.value(name + "_min", 0.0) / 60;
  if (row.value(name + "_ns", std::string("N")) == "S") deg = -deg;
  return deg;
}

// "2002-05-10T00:00", "2000-02-29T06:00:00 (UT1, service convention)" or a star's "2002-05-10/+2
// days (page value)": the page's middle day.
Instant InstantOfRow(const std::string& ut) {
  if (ut.size() > 10 && ut[10] == '/') {
    return Later(InstantOf(ParseDate(ut.substr(0, 10))), 86400);
  }
  // The USNO rows add " (UT1, service convention)".
  return InstantOf(ParseTime(ut.substr(0, ut.find(' '))));
}

Instant Noon(const std::string& ut) {
  CalendarTime t = ParseDate(ut.substr(0, 10));
  t.Hour = 12;
  return InstantOf(t);
}

// A printed value is rounded to 0.1', so a true difference of 0.05' shows
// as 0.1'; the Sun's printed GHA carries up to 0.15' of its own so that it
// needs no v.
double Allowed(const std::string& body, const std::string& field) {
  if (body == "Sun" && field == "GHA") return 0.1 + 0.05 + 0.15;
  return 0.1 + 0.05;
}

// Slips in the rows not yet marked in the reference: PyEphem agrees with
// this almanac there to 0.01'.
bool CopyingSlip(const std::string& body, const std::string& ut, const std::string& field) {
  return body == "Moon" && ut == "2021-02-26T01:00" && field == "GHA";  // 26 33.6, typed 33.9
}

TEST(AlmanacVersusPublished, EveryRowWithinTheAlmanacsRounding) {
  std::ifstream file(SEXTARO_PUBLISHED_JSON);
  ASSERT_TRUE(file) << "no published reference at " SEXTARO_PUBLISHED_JSON;
  const json rows = json::parse(file)["A"];
  std::map<std::string, Spread> spread;
  int compared = 0;
  for (const json& row : rows) {
    if (row.contains("doubt")) continue;
    const std::string name = row["body"];
    const std::string ut = row["ut"];
    const Instant instant = InstantOfRow(ut);
    const std::string where = name + " " + ut + " (" + row["source"].get<std::string>() + ")";
    auto check = [&](const std::string& field, double got, double want) {
      if (CopyingSlip(name, ut, field)) return;
      double d = field == "GHA" || field == "SHA" ? ArcminDifference(got, want) : (got - want) * 60;
      // Polaris's GHA was typed to a few minutes of GHA (its source compares
      // it within 6'): compare the arc on the sky, GHA times cos Dec.
      if (name == "Polaris" && field == "GHA") d *= std::cos(*Angle(row, "dec") * M_PI / 180);
      spread[name + " " + field].Add(d);
      ++compared;
      EXPECT_LE(std::abs(d), Allowed(name, field))
          << where << " " << field << ": want " << want << " got " << got << " (" << d << "')";
    };
    if (name == "Aries") {
      check("GHA", GhaAries(instant), *Angle(row, "gha"));
      continue;
    }
    const std::optional<Body> body = FindBody(name);
    ASSERT_TRUE(body) << name;
    const Place p = PlaceOf(*body, instant);
    if (auto gha = Angle(row, "gha")) check("GHA", p.GhaDeg, *gha);
    if (auto dec = Angle(row, "dec")) check("Dec", p.DecDeg, *dec);
    if (auto sha = Angle(row, "sha")) check("SHA", *p.ShaDeg, *sha);
    // The daily page prints one Moon SD a day, for 12h.
    if (row.contains("sd")) {
      const Place noon = body->Kind == BodyKind::Moon ? PlaceOf(*body, Noon(ut)) : p;
      check("SD", *noon.SdArcmin / 60, row["sd"].get<double>() / 60);
    }
    if (row.contains("hp")) check("HP", *p.HpArcmin / 60, row["hp"].get<double>() / 60);
    if (row.contains("v")) check("v", *p.VArcmin / 60, row["v"].get<double>() / 60);
    // The almanac prints d without sign.
    if (row.contains("d_as_transcribed"))
      check("d", std::abs(*p.DArcmin) / 60, std::abs(row["d_as_transcribed"].get<double>()) / 60);
  }
  EXPECT_GT(compared, 1000);
  std::printf("%-20s %6s %8s %8s\n", "(arcmin)", "rows", "max", "rms");
  for (const auto& [key, s] : spread)
    std::printf("%-20s %6d %8.3f %8.3f\n", key.c_str(), s.Count, s.Max,
                std::sqrt(s.SumSquares / s.Count));
}

}  // namespace
}  // namespace sextaro::almanac
