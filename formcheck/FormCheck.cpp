#include "formcheck/FormCheck.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "almanac/DailyPage.h"
#include "almanac/Time.h"
#include "angles/AngleMath.h"
#include "angles/AngleWriter.h"
#include "arithmetic/Stops.h"
#include "fix/SightWork.h"
#include "fix/TableMethod.h"
#include "navmath/RoundToTable.h"
#include "navmath/Rounding.h"
#include "navmath/TableEntry.h"
#include "navmath/Triangle.h"
#include "reduction/AssumedPosition.h"
#include "reduction/SightReduction.h"

namespace sextaro::formcheck {

namespace {

using almanac::BodyKind;

// Tolerances, in the units of Difference (FormLines.h).
constexpr double kExact = 0.05;      // a sum of written tenths of a minute
constexpr double kLookUp = 0.1;      // the almanac's values, the correction tables
constexpr double kTableAlt = 0.1;    // the table's altitude and Hc: a unit of their last place
constexpr double kTableDiff = 0.01;  // the table's differences, to hundredths
constexpr double kBearing = 0.1;     // Z and Zn, to a tenth of a degree
constexpr double kSecond = 0.5;
// Float noise of values read from tenths.
constexpr double kNoise = 1e-6;

constexpr double kSecondsPerDay = 86400;
constexpr double kSecondsPerHour = 3600;

// The increments' hourly rates (Nautical Almanac, increments and
// corrections): the Sun and planets 15°, Aries 15°02.46', the Moon 14°19.0'.
constexpr double kSunRateDeg = 15;
constexpr double kAriesRateDeg = 15 + 2.464 / 60;
constexpr double kMoonRateDeg = 14 + 19.0 / 60;

double ArcminToDeg(double arcmin) {
  return arcmin / 60;
}
double TenthOfArcmin(double arcmin) {
  return std::round(arcmin * 10) / 10;
}

struct Expectation {
  double Value = 0;
  double Tolerance = 0;
  std::vector<double> AlsoRight{};               // other values the tables allow
  std::vector<std::pair<Slip, double>> Slips{};  // what each common slip would give
};

// What the daily page gives for the body at one hour of its day.
struct PageHour {
  double GhaDeg = 0;  // the body's, or Aries' for a star
  double DecDeg = 0;
  double VArcmin = 0;
  double DArcmin = 0;  // the hourly change of Dec, north positive
  double ShaDeg = 0;
  double SdArcmin = 0;
  double HpArcmin = 0;  // the Moon's; the others' from the place at the sight
};

almanac::DailyPage PageOf(const almanac::CalendarTime& day) {
  std::optional<almanac::DailyPage> page;
  almanac::ForEachDailyPage(almanac::DaysFrom(day, day),
                            [&](const almanac::DailyPage& p) { page = p; });
  if (!page) throw std::logic_error("no daily page for a day");
  return *page;
}

PageHour HourOf(const almanac::DailyPage& page, const almanac::Body& body, int hour) {
  const auto h = static_cast<std::size_t>(hour);
  PageHour v;
  switch (body.Kind) {
    case BodyKind::Sun:
      v.GhaDeg = page.Sun[h].GhaDeg;
      v.DecDeg = page.Sun[h].DecDeg;
      v.DArcmin = page.SunDArcmin;
      v.SdArcmin = page.SunSdArcmin;
      break;
    case BodyKind::Moon:
      v.GhaDeg = page.Moon[h].GhaDeg;
      v.DecDeg = page.Moon[h].DecDeg;
      v.VArcmin = page.Moon[h].VArcmin;
      v.DArcmin = page.Moon[h].DArcmin;
      v.HpArcmin = page.Moon[h].HpArcmin;
      v.SdArcmin = page.MoonSdArcmin;
      break;
    case BodyKind::Planet: {
      const almanac::PlanetDay& planet = page.Planets.at(static_cast<std::size_t>(body.Index));
      v.GhaDeg = planet.Hours[h].GhaDeg;
      v.DecDeg = planet.Hours[h].DecDeg;
      v.VArcmin = planet.VArcmin;
      v.DArcmin = planet.DArcmin;
      break;
    }
    case BodyKind::Star: {
      v.GhaDeg = page.GhaAriesDeg[h];
      const auto star =
          std::find_if(page.Stars.begin(), page.Stars.end(),
                       [&](const almanac::StarDay& s) { return s.Name == body.Name; });
      if (star == page.Stars.end()) throw std::logic_error(body.Name + " is not on the page");
      v.ShaDeg = star->ShaDeg;
      v.DecDeg = star->DecDeg;
      break;
    }
  }
  return v;
}

// The meridian angle of an LHA, 0 to 180, and whether it is east.
struct MeridianAngle {
  double Deg;
  bool East;
};
MeridianAngle MeridianOf(double lhaDeg) {
  if (lhaDeg > 180) return {360 - lhaDeg, true};
  return {lhaDeg, false};
}

// The tabulated declinations either side of `tab`: whole and half degrees up
// to 29, then the table's list.
std::vector<double> NeighbourColumns(double tab) {
  std::vector<double> decs{0};
  for (double d = 0.5; d < kTableDecList.front(); d += 0.5) decs.push_back(d);
  decs.insert(decs.end(), kTableDecList.begin(), kTableDecList.end());
  const auto at =
      std::find_if(decs.begin(), decs.end(), [&](double d) { return std::fabs(d - tab) < kNoise; });
  std::vector<double> around;
  if (at == decs.end()) return around;
  if (at != decs.begin()) around.push_back(*(at - 1));
  if (at + 1 != decs.end()) around.push_back(*(at + 1));
  return around;
}

// What each line is worked from: the navigator's own values of the lines
// before it where the form gives them, or the values worked out alone.
enum class Chain { Navigators, Worked };

class Checker {
 public:
  Checker(const WorkForm& form, Chain chain) : form_(form), chain_(chain) {}

  FormReport Run() {
    if (form_.Sight) {
      CheckAlmanac();
      CheckAltitude();
    } else {
      for (Line l : {Line::Gha, Line::Dec, Line::Ho}) Input(l);
    }
    try {
      CheckReduction();
    } catch (const FatalError& e) {
      // The core's arithmetic stops where the table cannot be entered.
      throw FormError(form_.Name,
                      "the table cannot be entered with the form's values: " + e.Message);
    }
    FormReport report;
    if (form_.Sight) report.Date = form_.Sight->Date;
    for (const FormLineInfo& info : Lines())
      if (const auto& line = lines_[Index(info.Id)]) report.Lines.push_back(*line);
    report.Warnings = Doubts();
    return report;
  }

 private:
  static std::size_t Index(Line l) { return static_cast<std::size_t>(l); }
  bool Applies(Line l) const { return !NotOnForm(l, form_); }
  bool Has(Line l) const { return form_.At(l).has_value(); }
  // Where a line stands in the file, or the form's name for one worked out.
  std::string WhereOf(Line l) const {
    const auto& given = form_.At(l);
    return given ? given->Where : form_.Name;
  }

  // The navigator's value where the form gives it, else the one worked out.
  double Use(Line l) const {
    if (const auto& given = form_.At(l); given && chain_ == Chain::Navigators) return given->Value;
    if (const auto& line = lines_[Index(l)]) return line->Expected;
    throw std::logic_error("a line used before it is worked out");
  }
  // The same for a line the form may not have (a v correction for the Sun): 0.
  double UseIfApplies(Line l) const { return Applies(l) ? Use(l) : 0; }

  // A sum is exact in the navigator's tenths; a term worked out in place of
  // one left blank brings its own tolerance.
  double SumTolerance(std::initializer_list<Line> terms) const {
    double tolerance = kExact;
    for (Line l : terms) {
      if (!Applies(l) || (Has(l) && chain_ == Chain::Navigators)) continue;
      if (const auto& line = lines_[Index(l)]; line && line->Result != Verdict::Input)
        tolerance = std::max(tolerance, line->Tolerance);
    }
    return tolerance;
  }

  // Minutes run into a degree without the carry, or borrowed as 100.
  static void AddCarrySlips(Expectation& e, double degree) {
    for (double off : {degree, -degree, degree * 40 / 60, -degree * 40 / 60})
      e.Slips.emplace_back(Slip::MinutesCarried, e.Value + off);
  }

  void Input(Line l) {
    if (!Has(l)) throw std::logic_error("a form without a sight lacks a starting value");
    CheckedLine c{l, form_.At(l)->Value, form_.At(l)->Value, 0, Verdict::Input, std::nullopt};
    lines_[Index(l)] = c;
  }

  void Mark(Line l, const Expectation& e) {
    if (!Applies(l)) return;
    CheckedLine c{l, std::nullopt, e.Value, e.Tolerance, Verdict::NotGiven, std::nullopt};
    if (const auto& given = form_.At(l)) {
      const LineKind kind = InfoOf(l).Kind;
      const double value = given->Value;
      auto within = [&](double v) {
        return std::fabs(Difference(kind, value, v)) <= e.Tolerance + kNoise;
      };
      c.Given = value;
      const bool right =
          within(e.Value) || std::any_of(e.AlsoRight.begin(), e.AlsoRight.end(), within);
      c.Result = right ? Verdict::Right : Verdict::Wrong;
      if (!right)
        for (const auto& [slip, slipValue] : e.Slips)
          if (within(slipValue) &&
              std::fabs(Difference(kind, slipValue, e.Value)) > e.Tolerance + kNoise) {
            c.LikelySlip = slip;
            break;
          }
    }
    lines_[Index(l)] = c;
  }

  // --- The time and the almanac ---------------------------------------------

  void CheckAlmanac() {
    const Observed& s = *form_.Sight;
    const almanac::Body& body = s.Body;
    Expectation ut{s.WatchSeconds - s.WatchFastSeconds, kSecond};
    if (s.WatchFastSeconds != 0)
      ut.Slips.emplace_back(Slip::CorrectionSign, s.WatchSeconds + s.WatchFastSeconds);
    Mark(Line::Ut, ut);

    const double utSeconds = Use(Line::Ut);
    const int dayOffset = static_cast<int>(std::floor(utSeconds / kSecondsPerDay));
    const double ofDay = utSeconds - dayOffset * kSecondsPerDay;
    const int hour = std::min(23, static_cast<int>(std::floor(ofDay / kSecondsPerHour)));
    const double intoHour = ofDay - hour * kSecondsPerHour;  // seconds past the hour
    const almanac::CalendarTime day = almanac::DayAfter(s.Date, dayOffset);
    almanac::DailyPage page;
    try {
      page = PageOf(day);
    } catch (const almanac::TimeError& e) {
      throw FormError(WhereOf(Line::Ut), "ut: " + e.What);
    }
    const PageHour at = HourOf(page, body, hour);
    // The same hour on the pages either side, for a value read from the wrong day.
    std::vector<PageHour> otherDays;
    for (int step : {-1, 1}) {
      try {
        otherDays.push_back(HourOf(PageOf(almanac::DayAfter(day, step)), body, hour));
      } catch (const almanac::TimeError&) {
        // No page beyond 1900-2100.
      }
    }

    Expectation ghaHour{RoundTenthMinute(at.GhaDeg), kLookUp};
    for (const PageHour& other : otherDays)
      ghaHour.Slips.emplace_back(Slip::WrongDay, RoundTenthMinute(other.GhaDeg));
    Mark(Line::GhaHour, ghaHour);

    const double rate = body.Kind == BodyKind::Star   ? kAriesRateDeg
                        : body.Kind == BodyKind::Moon ? kMoonRateDeg
                                                      : kSunRateDeg;
    Mark(Line::Increment, {RoundTenthMinute(rate * intoHour / kSecondsPerHour), kLookUp});

    // The v and d corrections as the almanac's tables give them, for the
    // middle of the minute, or worked for the minute and second exactly.
    const double wholeMinutes = std::floor(intoHour / 60);
    const double minutes = intoHour / 60;
    auto correction = [&](double perHour, Expectation& e) {
      e.Value = TenthOfArcmin(perHour * (wholeMinutes + 0.5) / 60);
      e.AlsoRight.push_back(TenthOfArcmin(perHour * minutes / 60));
      e.Tolerance = kLookUp;
      e.Slips.emplace_back(Slip::CorrectionSign, -e.Value);
    };
    Mark(Line::V, {TenthOfArcmin(at.VArcmin), kLookUp});
    if (Applies(Line::VCorr)) {
      Expectation vCorr;
      correction(Use(Line::V), vCorr);
      Mark(Line::VCorr, vCorr);
    }
    Mark(Line::Sha, {RoundTenthMinute(at.ShaDeg), kLookUp});

    {
      const std::initializer_list<Line> terms = {Line::GhaHour, Line::Increment, Line::VCorr,
                                                 Line::Sha};
      const double sum = Use(Line::GhaHour) + Use(Line::Increment) +
                         ArcminToDeg(UseIfApplies(Line::VCorr)) + UseIfApplies(Line::Sha);
      Expectation gha{angles::Wrap360(sum), SumTolerance(terms)};
      AddCarrySlips(gha, 1);
      if (Applies(Line::VCorr))
        gha.Slips.emplace_back(Slip::CorrectionSign,
                               angles::Wrap360(sum - 2 * ArcminToDeg(Use(Line::VCorr))));
      Mark(Line::Gha, gha);
    }

    if (body.Kind == BodyKind::Star) {
      Mark(Line::Dec, {RoundTenthMinute(at.DecDeg), kLookUp});
      return;
    }
    Expectation decHour{RoundTenthMinute(at.DecDeg), kLookUp};
    for (const PageHour& other : otherDays)
      decHour.Slips.emplace_back(Slip::WrongDay, RoundTenthMinute(other.DecDeg));
    Mark(Line::DecHour, decHour);
    Mark(Line::D, {TenthOfArcmin(std::fabs(at.DArcmin)), kLookUp});
    // The correction adds to the declination's size while that grows.
    const double hourDec = Use(Line::DecHour);
    const bool grows = (at.DArcmin >= 0) == (hourDec >= 0);
    Expectation dCorr;
    correction(Use(Line::D), dCorr);
    if (!grows) {
      dCorr.Value = -dCorr.Value;
      for (double& v : dCorr.AlsoRight) v = -v;
      dCorr.Slips = {{Slip::CorrectionSign, -dCorr.Value}};
    }
    Mark(Line::DCorr, dCorr);

    const double size = std::fabs(hourDec) + ArcminToDeg(Use(Line::DCorr));
    const double sign = hourDec < 0 ? -1 : 1;
    Expectation dec{sign * size, SumTolerance({Line::DecHour, Line::DCorr})};
    dec.Slips.emplace_back(Slip::CorrectionSign, sign * (size - 2 * ArcminToDeg(Use(Line::DCorr))));
    AddCarrySlips(dec, sign);
    Mark(Line::Dec, dec);
    hpArcmin_ = at.HpArcmin;
    sdArcmin_ = at.SdArcmin;
  }

  // --- Hs to Ho ---------------------------------------------------------------

  void CheckAltitude() {
    const Observed& s = *form_.Sight;
    if (s.Body.Kind != BodyKind::Moon && s.Body.Kind != BodyKind::Star) {
      // The Sun's and the planets' parallax from their place at the sight.
      const almanac::Instant t = almanac::Later(almanac::InstantOf(s.Date), Use(Line::Ut));
      hpArcmin_ = almanac::PlaceOf(s.Body, t).HpArcmin.value_or(0);
    }

    Expectation index{-s.IndexErrorArcmin, kExact};
    if (s.IndexErrorArcmin != 0) index.Slips.emplace_back(Slip::CorrectionSign, s.IndexErrorArcmin);
    Mark(Line::IndexCorr, index);

    const double dip = TenthOfArcmin(fix::Dip(s.HeightOfEyeM));
    Expectation dipLine{dip, kLookUp};
    if (dip != 0) dipLine.Slips.emplace_back(Slip::DipAdded, -dip);
    Mark(Line::Dip, dipLine);

    {
      const double ha = s.HsDeg + ArcminToDeg(Use(Line::IndexCorr) + Use(Line::Dip));
      Expectation e{ha, SumTolerance({Line::IndexCorr, Line::Dip})};
      e.Slips.emplace_back(Slip::DipAdded, ha - 2 * ArcminToDeg(Use(Line::Dip)));
      e.Slips.emplace_back(Slip::CorrectionSign, ha - 2 * ArcminToDeg(Use(Line::IndexCorr)));
      AddCarrySlips(e, 1);
      Mark(Line::Ha, e);
    }

    // The almanac's refraction tables step more coarsely near the horizon.
    constexpr double kLowAltitudeDeg = 10;
    const double ha = Use(Line::Ha);
    // The refraction formula holds down to the horizon and no further.
    if (ha < fix::kLowestAltitudeDeg)
      throw FormError(WhereOf(Line::Ha), "ha: " + ValueText(LineKind::Altitude, ha) +
                                             " is below the horizon, where no sight is taken");
    const double refraction = TenthOfArcmin(fix::Refraction(ha, s.TemperatureC, s.PressureHpa));
    Expectation refractionLine{refraction, ha < kLowAltitudeDeg ? 2 * kLookUp : kLookUp};
    refractionLine.Slips.emplace_back(Slip::CorrectionSign, -refraction);
    Mark(Line::Refraction, refractionLine);

    const double limbAlt = ha + ArcminToDeg(Use(Line::Refraction));
    if (Applies(Line::Sd)) {
      // The almanac's SD, or the Moon's augmented for its altitude.
      const double plain = s.ObservedLimb == fix::Limb::Upper ? -sdArcmin_ : sdArcmin_;
      const double augmented = fix::SemiDiameter(sdArcmin_, hpArcmin_, limbAlt, s.ObservedLimb);
      Expectation sd{TenthOfArcmin(plain), kLookUp, {TenthOfArcmin(augmented)}};
      sd.Slips = {{Slip::SdLeftOut, 0}, {Slip::CorrectionSign, -sd.Value}};
      Mark(Line::Sd, sd);
    }
    if (Applies(Line::Parallax)) {
      const double centre = limbAlt + ArcminToDeg(UseIfApplies(Line::Sd));
      const double parallax = TenthOfArcmin(fix::Parallax(hpArcmin_, centre));
      // The Moon's, from HP by the almanac's tables, to two tenths.
      const double tolerance = s.Body.Kind == BodyKind::Moon ? 2 * kLookUp : kLookUp;
      Expectation p{parallax, tolerance};
      p.Slips = {{Slip::ParallaxLeftOut, 0}, {Slip::CorrectionSign, -parallax}};
      Mark(Line::Parallax, p);
    }

    const double ho = limbAlt + ArcminToDeg(UseIfApplies(Line::Sd) + UseIfApplies(Line::Parallax));
    Expectation e{ho, SumTolerance({Line::Ha, Line::Refraction, Line::Sd, Line::Parallax})};
    if (Applies(Line::Sd)) e.Slips.emplace_back(Slip::SdLeftOut, ho - ArcminToDeg(Use(Line::Sd)));
    if (Applies(Line::Parallax))
      e.Slips.emplace_back(Slip::ParallaxLeftOut, ho - ArcminToDeg(Use(Line::Parallax)));
    if (!Has(Line::Ha)) e.Slips.emplace_back(Slip::DipAdded, ho - 2 * ArcminToDeg(Use(Line::Dip)));
    e.Slips.emplace_back(Slip::CorrectionSign, ho - 2 * ArcminToDeg(Use(Line::Refraction)));
    AddCarrySlips(e, 1);
    Mark(Line::Ho, e);
  }

  // --- The HO-214 reduction -----------------------------------------------------

  void CheckReduction() {
    const sextaro::Method method = form_.Method;
    const double gha = Use(Line::Gha);
    const double dec = Use(Line::Dec);
    if (!fix::TableTabulates(dec))
      throw FormError(WhereOf(Line::Dec), "dec: " + fix::BeyondTheTable(dec));
    const double drLon = form_.DrLonDeg;
    const double drLat = form_.DrLatDeg;
    const double drLha = DrLhaOf(gha, drLon);

    // The AP's longitude: for method d the one that makes the LHA whole.
    Expectation apLon{drLon, kExact};
    if (method == sextaro::Method::D) {
      apLon.Value = drLon + (RoundWhole(drLha) - drLha);
      // GHA + west longitude made whole instead.
      const double reversed = angles::Wrap360(gha - drLon);
      apLon.Slips.emplace_back(Slip::WestLongitude, drLon + (reversed - RoundWhole(reversed)));
    }
    Mark(Line::ApLon, apLon);

    const double lon = method == sextaro::Method::D ? Use(Line::ApLon) : drLon;
    {
      const std::initializer_list<Line> terms = {Line::Gha, Line::ApLon};
      Expectation lha{angles::Wrap360(gha + lon), method == sextaro::Method::D
                                                      ? SumTolerance(terms)
                                                      : SumTolerance({Line::Gha})};
      lha.Slips.emplace_back(Slip::WestLongitude, angles::Wrap360(gha - lon));
      AddCarrySlips(lha, 1);
      Mark(Line::Lha, lha);
    }
    // Method d enters the table at its LHA, which must be whole to enter it.
    double lhaUsed = Use(Line::Lha);
    const double expectedLha = lines_[Index(Line::Lha)]->Expected;
    if (method == sextaro::Method::D && std::fabs(lhaUsed - std::round(lhaUsed)) * 60 > kExact)
      lhaUsed = expectedLha;

    const double apLat = RoundWhole(drLat);
    Mark(Line::AssumedLat, {apLat, kExact});
    double apLatUsed = Use(Line::AssumedLat);
    if (std::fabs(apLatUsed - std::round(apLatUsed)) * 60 > kExact) apLatUsed = apLat;

    WorkingValues wv;
    wv.ExactDec = std::fabs(dec);
    RoundToTable(wv);
    const double decSign = dec < 0 ? -1 : 1;
    Mark(Line::TabDec, {decSign * wv.TabDec, kExact});
    Mark(Line::DecIncrement, {RoundTenthMinute(wv.DecIncrement) * 60, kExact});

    // Names from the AP's latitude, or the DR's on the equator.
    const bool latSouth = apLatUsed != 0 ? apLatUsed < 0 : drLat < 0;
    const bool contrary = latSouth != (dec < 0);
    Expectation names{contrary ? 1.0 : 0.0, 0};
    names.Slips.emplace_back(Slip::NamesSwapped, contrary ? 0.0 : 1.0);
    Mark(Line::Names, names);
    const bool contraryUsed = Use(Line::Names) != 0;

    SightReduction sr;
    sr.DrLat = drLat;
    sr.Dec = dec;
    sr.Gha = gha;
    sr.DrLon = drLon;
    sr.DrLha = drLha;
    sr.ApLat = apLatUsed;
    sr.ApLon = lon;
    sr.ApLha = lhaUsed;
    sr.ContraryName = contraryUsed;
    const MeridianAngle exact = MeridianOf(lhaUsed);
    const MeridianAngle table = MeridianOf(RoundWhole(lhaUsed));
    // Method d's table hour angle is its LHA, the others' the whole degree
    // nearest theirs; the exact one is the DR's.
    wv.ExactHa = method == sextaro::Method::D ? MeridianOf(drLha).Deg : exact.Deg;
    wv.WorkHa = method == sextaro::Method::D ? exact.Deg : table.Deg;
    wv.WorkDec = wv.TabDec;
    wv.WorkLat = std::fabs(apLatUsed);
    if (contraryUsed && wv.WorkLat != 0) wv.WorkLat = -wv.WorkLat;
    sr.Working = wv;
    EnterTable(sr, method);
    SightEntries entries;
    entries.Lat.Name = latSouth ? "S" : "N";
    entries.Dec.Name = dec < 0 ? "S" : "N";
    const TableEntry entry = sr.Table;
    ComputeCorrections(sr, entries, method, true);

    // The altitude of another column at the same latitude and hour angle.
    auto altitudeIn = [&](double workLat, double workDec) {
      WorkingValues other = wv;
      other.WorkLat = workLat;
      other.WorkDec = workDec;
      return RoundTenthMinute(ComputeTableEntry(other).Alt);
    };
    {
      Expectation alt{sr.Table.Alt, kTableAlt};
      if (wv.WorkLat != 0)
        alt.Slips.emplace_back(Slip::NamesSwapped, altitudeIn(-wv.WorkLat, wv.WorkDec));
      for (double column : NeighbourColumns(wv.TabDec))
        alt.Slips.emplace_back(Slip::AdjoiningColumn, altitudeIn(wv.WorkLat, column));
      Mark(Line::TabAlt, alt);
    }
    {
      Expectation dd{sr.Table.DeltaD / 100, kTableDiff};
      dd.Slips.emplace_back(Slip::CorrectionSign, -dd.Value);
      dd.Slips.emplace_back(Slip::AdjoiningColumn, std::copysign(entry.AdjDeltaD / 100, dd.Value));
      Mark(Line::DeltaD, dd);
    }
    CheckProduct(Line::DeltaDCorr, Line::DeltaD, Line::DecIncrement);

    if (CorrectsHourAngle(method)) {
      Mark(Line::TDiff, {RoundTenthMinute(std::fabs(exact.Deg - table.Deg)) * 60, kExact});
      Expectation dt{sr.Table.DeltaT / 100, kTableDiff};
      dt.Slips.emplace_back(Slip::CorrectionSign, -dt.Value);
      Mark(Line::DeltaT, dt);
      CheckProduct(Line::DeltaTCorr, Line::DeltaT, Line::TDiff);
    }
    if (CorrectsLatitude(method)) {
      Mark(Line::LDiff, {sr.LDif * 60, kExact});
      Expectation dl{sr.DeltaL / 100, kTableDiff};
      dl.Slips.emplace_back(Slip::CorrectionSign, -dl.Value);
      Mark(Line::DeltaL, dl);
      CheckProduct(Line::DeltaLCorr, Line::DeltaL, Line::LDiff);
    }

    {
      const double corrections = UseIfApplies(Line::DeltaDCorr) + UseIfApplies(Line::DeltaTCorr) +
                                 UseIfApplies(Line::DeltaLCorr);
      const double hc = Use(Line::TabAlt) + ArcminToDeg(corrections);
      Expectation e{hc, kTableAlt};
      for (Line c : {Line::DeltaDCorr, Line::DeltaTCorr, Line::DeltaLCorr})
        if (Applies(c) && Use(c) != 0)
          e.Slips.emplace_back(Slip::CorrectionSign, hc - 2 * ArcminToDeg(Use(c)));
      AddCarrySlips(e, 1);
      Mark(Line::Hc, e);
    }

    Mark(Line::Z, {sr.Z, kBearing, {RoundTenthDegree(entry.Az)}});
    {
      const double z = Use(Line::Z);
      const std::string& poleName = wv.WorkLat != 0 ? entries.Lat.Name : entries.Dec.Name;
      Expectation zn{ZnFromZ(z, poleName, lhaUsed), kBearing};
      for (double other : {z, 360 - z, 180 - z, 180 + z})
        zn.Slips.emplace_back(Slip::ZnRule, angles::Wrap360(other));
      Mark(Line::Zn, zn);
    }
    {
      const double interceptNm = (Use(Line::Ho) - Use(Line::Hc)) * 60;
      Expectation e{interceptNm, SumTolerance({Line::Ho, Line::Hc})};
      e.Slips.emplace_back(Slip::TowardAway, -interceptNm);
      AddCarrySlips(e, 60);
      Mark(Line::Intercept, e);
    }
  }

  // An intercept this long is a wrong body, time or DR rather than a sight.
  static constexpr double kLongestInterceptNm = 300;

  std::vector<std::string> Doubts() const {
    std::vector<std::string> doubts;
    const double hc = Use(Line::Hc);
    if (hc < fix::kLowestAltitudeDeg)
      doubts.push_back("Hc " + ValueText(LineKind::Altitude, hc) +
                       " puts the body below the horizon: check the body, the time and the DR");
    // The table's linear corrections carry Hc past the zenith near it.
    if (hc > 90)
      doubts.push_back("Hc " + ValueText(LineKind::Altitude, hc) +
                       " is past 90\xC2\xB0: the body is too near the zenith for the table");
    const double interceptNm = Use(Line::Intercept);
    if (std::fabs(interceptNm) > kLongestInterceptNm)
      doubts.push_back("an intercept of " + angles::Tenths("%.1f", std::fabs(interceptNm)) +
                       " NM is no sight: check the body, the time and the DR");
    return doubts;
  }

  // A table difference times the minutes it applies to, to a tenth.
  void CheckProduct(Line product, Line difference, Line minutes) {
    const double value = TenthOfArcmin(Use(difference) * Use(minutes));
    Expectation e{value, kLookUp};
    if (value != 0) e.Slips.emplace_back(Slip::CorrectionSign, -value);
    Mark(product, e);
  }

  const WorkForm& form_;
  Chain chain_;
  std::array<std::optional<CheckedLine>, kLineCount> lines_{};
  double hpArcmin_ = 0;
  double sdArcmin_ = 0;
};

}  // namespace

FormReport CheckForm(const WorkForm& form) {
  // A line is right when it follows from the navigator's earlier values, or
  // from the right ones: a slip marks its own line, whether the navigator
  // carried it on or worked the later lines from the right values.
  FormReport report = Checker(form, Chain::Navigators).Run();
  const FormReport worked = Checker(form, Chain::Worked).Run();
  for (std::size_t k = 0; k < report.Lines.size(); ++k) {
    CheckedLine& line = report.Lines[k];
    const CheckedLine& alone = worked.Lines[k];
    if (line.Result != Verdict::Wrong) continue;
    if (alone.Result == Verdict::Right)
      line = alone;
    else if (!line.LikelySlip)
      line.LikelySlip = alone.LikelySlip;
  }
  return report;
}

}  // namespace sextaro::formcheck
