#include "render/PlottingSheetLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "almanac/Calendar.h"
#include "angles/AngleMath.h"
#include "angles/AngleWriter.h"

namespace sextaro::render {
namespace {

using angles::ToDeg;
using angles::ToRad;
using std::numbers::pi;

constexpr double kLeft = kSheetFrameLeftPt, kRight = kSheetFrameRightPt;
constexpr double kTop = kSheetFrameTopPt, kBottom = kSheetFrameBottomPt;

constexpr double kDrRadiusPt = 3;
constexpr double kFixRadiusPt = 6;
constexpr double kGpsMarkRadiusPt = 6;  // round the square the track ends in
// A GPS position further than this from the fix is not fitted onto the sheet.
constexpr double kGpsOnSheetNm = 40;
// How far the azimuth line runs past the AP and the foot, points.
constexpr double kAzimuthOverrunPt = 22;

// Mercator ordinate of a latitude, minutes of arc at the equator's scale.
double MeridionalMinutes(double latDeg) {
  return ToDeg(angles::MeridionalPartsRad(latDeg)) * 60;
}

// "17:05" of 17:05:52, as the time's whole seconds show on a clock.
std::string HourMinute(const almanac::Instant& t) {
  return almanac::ClockText(almanac::CalendarOf(t, almanac::TimePrecision::Second));
}

// The part of the line through `p` along `d` within the box, as parameters
// of p + t d (Liang and Barsky's clipping); none when it misses the box.
std::optional<std::pair<double, double>> Clip(Point p, Point d, double x0, double y0, double x1,
                                              double y1) {
  double lo = -1e12, hi = 1e12;
  const auto side = [&](double from, double step, double low, double high) {
    if (std::fabs(step) < 1e-12) return from >= low && from <= high;
    double t1 = (low - from) / step, t2 = (high - from) / step;
    if (t1 > t2) std::swap(t1, t2);
    lo = std::max(lo, t1);
    hi = std::min(hi, t2);
    return true;
  };
  if (!side(p.X, d.X, x0, x1) || !side(p.Y, d.Y, y0, y1) || lo >= hi) return std::nullopt;
  return std::make_pair(lo, hi);
}

Point Along(Point p, Point d, double t) {
  return {p.X + d.X * t, p.Y + d.Y * t};
}

// The page's direction of a true bearing (y is down).
Point DirectionOf(double bearingDeg) {
  return {std::sin(ToRad(bearingDeg)), -std::cos(ToRad(bearingDeg))};
}

// The times plotted: the fix's (whose DR is the lines' AP) and each sight's,
// those within a minute of one before them left out.
std::vector<almanac::Instant> TimesPlotted(const PlottedFix& plot) {
  std::vector<almanac::Instant> times;
  const auto add = [&](const almanac::Instant& t) {
    for (const almanac::Instant& m : times)
      if (std::fabs(fix::HoursBetween(m, t)) < 1.0 / 60) return;
    times.push_back(t);
  };
  add(plot.Result.Time);
  for (const PlottedLine& l : plot.Lines) add(l.Time);
  return times;
}

SheetLine LineOf(const SheetProjection& c, const fix::Position& ap, const PlottedLine& l) {
  SheetLine line;
  line.Outlier = l.Outlier;
  line.Ap = c.Of(ap);
  const double zn = ToRad(l.ZnDeg);
  line.Foot =
      c.Of(fix::PositionAt(ap, {l.InterceptNm * std::cos(zn), l.InterceptNm * std::sin(zn)}));
  const Point toward = DirectionOf(l.ZnDeg);
  const double interceptPt = l.InterceptNm * c.PointsPerNm;
  line.AzimuthFrom = Along(line.Ap, toward, std::min(0.0, interceptPt) - kAzimuthOverrunPt);
  line.AzimuthTo = Along(line.Ap, toward, std::max(0.0, interceptPt) + kAzimuthOverrunPt);
  const Point across = DirectionOf(l.ZnDeg + 90);
  const auto span = Clip(line.Foot, across, kLeft, kTop, kRight, kBottom);
  line.LopFrom = Along(line.Foot, across, span ? span->first : 0);
  line.LopTo = Along(line.Foot, across, span ? span->second : 0);
  return line;
}

std::string LineLabelText(const PlottedLine& l) {
  return l.Body + " " + HourMinute(l.Time) + (l.Outlier ? " (far out)" : "");
}

std::string FixLabelText(const PlottedFix& plot) {
  const fix::Fix& f = plot.Result;
  return (plot.Lines.size() == 1 ? "LOP " : (f.Weak ? "Weak fix " : "Fix ")) + HourMinute(f.Time);
}

// The gaps from a mark at which its label is tried, points: beside it, then
// further out on a leader.
const std::vector<double> kMarkGapsPt = {2, 9, 18, 30, 44, 60, 80};

// Places along a line for its label, the text upright and reading along it:
// near the frame at the preferred end first, then further in and at the
// other end, above the line and then below it.
std::vector<Placement> AlongLine(const SheetLine& line, bool atTo) {
  const Point d{line.LopTo.X - line.LopFrom.X, line.LopTo.Y - line.LopFrom.Y};
  const double length = std::hypot(d.X, d.Y);
  if (length == 0) return {};
  const Point u{d.X / length, d.Y / length};
  double angle = std::atan2(u.Y, u.X);
  if (angle > pi / 2) angle -= pi;
  if (angle < -pi / 2) angle += pi;
  const Point up{std::sin(angle), -std::cos(angle)};
  std::vector<Placement> places;
  for (int step = 1; step <= 12; ++step) {
    const double f = 0.04 * step;
    for (bool end : {atTo, !atTo}) {
      const Point at = Along(line.LopFrom, u, (end ? 1 - f : f) * length);
      for (double side : {1.0, -1.0})
        places.push_back(
            {{at.X + side * up.X, at.Y + side * up.Y}, 0.5, side > 0 ? 1.0 : 0.0, angle});
    }
  }
  return places;
}

// The fix's label first, then the lines' (each where it leaves the frame, the
// even ones at one end and the odd at the other so that they do not meet at
// the fix), then the DRs'.
void PlaceSheetLabels(SheetLayout& sheet, const PlottedFix& plot,
                      const std::vector<almanac::Instant>& times) {
  LabelPlacer placer(kLeft, kTop, kRight, kBottom);
  for (const Outline& o : sheet.Drawn) placer.AddObstacle(o);
  if (sheet.Fix) {
    placer.Place(BlockOf({{FixLabelText(plot), {10, false}}}, 2),
                 AroundMark(sheet.Fix->At, sheet.Fix->RadiusPt + 1, kMarkGapsPt));
  }
  if (sheet.Gps) {
    sheet.GpsLabel = placer.Labels().size();
    placer.Place(BlockOf({{"GPS", {9, true}}}, 1.5),
                 AroundMark(sheet.Gps->At, sheet.Gps->RadiusPt + 1, kMarkGapsPt));
  }
  std::vector<int> lineOfLabel(placer.Labels().size(), -1);
  for (size_t k = 0; k < sheet.Lines.size(); ++k) {
    const std::vector<Placement> places = AlongLine(sheet.Lines[k], k % 2 == 0);
    if (places.empty()) continue;  // a line that misses the frame
    placer.Place(BlockOf({{LineLabelText(plot.Lines[k]), {9, false}}}, 2), places);
    lineOfLabel.push_back(static_cast<int>(k));
  }
  std::vector<RoundMark> marks;
  for (const SheetMark& dr : sheet.Drs) marks.push_back({dr.At, dr.RadiusPt});
  for (size_t k = 0; k < times.size(); ++k) {
    // The lines are laid off from the DR at the fix's time, the first: their AP.
    const std::string text =
        "DR " + HourMinute(times[k]) + (k == 0 && !plot.Lines.empty() ? ", AP" : "");
    const LabelBlock block = BlockOf({{text, {8, false}}}, 1.5);
    placer.Place(block,
                 NearestOwnFirst(AroundMark(marks[k].Centre, marks[k].RadiusPt + 1, kMarkGapsPt),
                                 block, marks, k));
  }
  sheet.Labels = placer.Labels();
  sheet.Leaders = placer.Leaders();
  lineOfLabel.resize(sheet.Labels.size(), -1);
  sheet.LineOfLabel = lineOfLabel;
}

}  // namespace

SheetProjection SheetProjection::For(const PlottedFix& plot) {
  const fix::Fix& f = plot.Result;
  SheetProjection c;
  c.Origin = f.At;
  c.CosLat = std::cos(ToRad(f.At.LatDeg));
  double minE = -8, maxE = 8, minN = -8, maxN = 8;
  const auto include = [&](const fix::Position& p) {
    minE = std::min(minE, c.EastNm(p.LonDeg));
    maxE = std::max(maxE, c.EastNm(p.LonDeg));
    minN = std::min(minN, c.NorthNm(p.LatDeg));
    maxN = std::max(maxN, c.NorthNm(p.LatDeg));
  };
  const fix::Position drAtFix = fix::DeadReckon(plot.Dr, f.Time);
  include(drAtFix);
  for (const PlottedLine& l : plot.Lines) {
    include(fix::DeadReckon(plot.Dr, l.Time));
    const double zn = ToRad(l.ZnDeg);
    include(fix::PositionAt(drAtFix, {l.InterceptNm * std::cos(zn), l.InterceptNm * std::sin(zn)}));
  }
  // A GPS position far from the fix is left off the sheet's extent (it would
  // shrink the fix to a dot); its track runs off the frame.
  for (const fix::Position& p : plot.GpsTrack)
    if (fix::DistanceNm(p, f.At) <= kGpsOnSheetNm) include(p);
  if (f.Ellipse) {
    // The ellipse within reason: a weak fix's may run far along its lines.
    const double r = std::min(f.Ellipse->MajorNm, 40.0);
    minE = std::min(minE, -r);
    maxE = std::max(maxE, r);
    minN = std::min(minN, -r);
    maxN = std::max(maxN, r);
  }
  const double margin = 0.12 * std::max(maxE - minE, maxN - minN);
  c.CentreEastNm = (minE + maxE) / 2;
  c.CentreNorthNm = (minN + maxN) / 2;
  c.PointsPerNm = std::min((kRight - kLeft) / (maxE - minE + 2 * margin),
                           (kBottom - kTop) / (maxN - minN + 2 * margin));
  return c;
}

double SheetProjection::EastNm(double lonDeg) const {
  return angles::Wrap180(lonDeg - Origin.LonDeg) * 60 * CosLat;
}

double SheetProjection::NorthNm(double latDeg) const {
  return (MeridionalMinutes(latDeg) - MeridionalMinutes(Origin.LatDeg)) * CosLat;
}

double SheetProjection::X(double eastNm) const {
  return (kLeft + kRight) / 2 + (eastNm - CentreEastNm) * PointsPerNm;
}

double SheetProjection::Y(double northNm) const {
  return (kTop + kBottom) / 2 - (northNm - CentreNorthNm) * PointsPerNm;
}

Point SheetProjection::Of(const fix::Position& p) const {
  return {X(EastNm(p.LonDeg)), Y(NorthNm(p.LatDeg))};
}

double SheetProjection::LatAtY(double y) const {
  // The inverse of NorthNm by Newton's method on the Mercator ordinate, whose
  // derivative is sec(lat) minutes per minute.
  const double north = CentreNorthNm - (y - (kTop + kBottom) / 2) / PointsPerNm;
  const double target = MeridionalMinutes(Origin.LatDeg) + north / CosLat;
  double lat = Origin.LatDeg + north / 60;
  for (int k = 0; k < 8; ++k) {
    lat -= (MeridionalMinutes(lat) - target) * std::cos(ToRad(lat)) / 60;
    lat = std::clamp(lat, -89.9, 89.9);
  }
  return lat;
}

double SheetProjection::LonAtX(double x) const {
  const double east = CentreEastNm + (x - (kLeft + kRight) / 2) / PointsPerNm;
  return Origin.LonDeg + east / 60 / CosLat;
}

std::string CourseText(const fix::Track& dr) {
  if (dr.SpeedKn == 0) return "DR at rest: no course";
  char text[64];
  std::snprintf(text, sizeof text, "DR course %s, speed %.1f kn",
                angles::BearingText(dr.CourseDeg).c_str(), dr.SpeedKn);
  return text;
}

SheetLayout LayOutSheet(const PlottedFix& plot) {
  const fix::Fix& f = plot.Result;
  SheetLayout sheet;
  sheet.Projection = SheetProjection::For(plot);
  const SheetProjection& c = sheet.Projection;

  const std::vector<almanac::Instant> times = TimesPlotted(plot);
  almanac::Instant first = times.front(), last = times.front();
  for (const almanac::Instant& t : times) {
    if (fix::HoursBetween(t, first) > 0) first = t;
    if (fix::HoursBetween(last, t) > 0) last = t;
  }
  sheet.TrackFrom = c.Of(fix::DeadReckon(plot.Dr, first));
  sheet.TrackTo = c.Of(fix::DeadReckon(plot.Dr, last));
  sheet.Drawn.push_back(SegmentOutline(sheet.TrackFrom, sheet.TrackTo));
  for (std::size_t k = 1; k < plot.GpsTrack.size(); ++k)
    sheet.Drawn.push_back(SegmentOutline(c.Of(plot.GpsTrack[k - 1]), c.Of(plot.GpsTrack[k])));
  if (!plot.GpsTrack.empty()) {
    sheet.Gps = SheetMark{c.Of(plot.GpsTrack.back()), kGpsMarkRadiusPt};
    sheet.Drawn.push_back(CircleOutline(sheet.Gps->At, kGpsMarkRadiusPt));
  }
  for (const almanac::Instant& t : times) {
    sheet.Drs.push_back({c.Of(fix::DeadReckon(plot.Dr, t)), kDrRadiusPt});
    sheet.Drawn.push_back(CircleOutline(sheet.Drs.back().At, kDrRadiusPt + 1));
  }
  const fix::Position ap = fix::DeadReckon(plot.Dr, f.Time);
  for (const PlottedLine& l : plot.Lines) {
    sheet.Lines.push_back(LineOf(c, ap, l));
    sheet.Drawn.push_back(SegmentOutline(sheet.Lines.back().LopFrom, sheet.Lines.back().LopTo));
    sheet.Drawn.push_back(
        SegmentOutline(sheet.Lines.back().AzimuthFrom, sheet.Lines.back().AzimuthTo));
  }
  if (f.HasFix()) {
    sheet.Fix = SheetMark{c.Of(f.At), kFixRadiusPt};
    sheet.Drawn.push_back(CircleOutline(sheet.Fix->At, kFixRadiusPt + 1));
    if (f.Ellipse) {
      // Its curve, which a label within it does not meet (the labels' pads
      // exceed the polygon's shortfall from the curve on the sheet).
      for (Outline& segment : EllipseCurve(sheet.Fix->At, f.Ellipse->MajorNm * c.PointsPerNm,
                                           std::max(f.Ellipse->MinorNm * c.PointsPerNm, 0.5),
                                           ToRad(f.Ellipse->OrientationDeg - 90)))
        sheet.Drawn.push_back(std::move(segment));
    }
  }
  PlaceSheetLabels(sheet, plot, times);
  return sheet;
}

}  // namespace sextaro::render
