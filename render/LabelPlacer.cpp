/*
 * Lays labels out one at a time, without going back to move an earlier one. BlockOf measures the
 * text into a box, AroundMark and NearestOwnFirst make and order its candidate places, and
 * LabelPlacer::Place picks one by testing the box that PlacedBox gives. Each placed label, and its
 * leader if it has one, then stands in the way of later ones, so obstacles must be added before
 * the labels that should avoid them, and the more important labels placed first.
 */
#include "render/LabelPlacer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace sextaro::render {

LabelBlock BlockOf(std::vector<TextLine> lines, double padPt) {
  LabelBlock block;
  double y = padPt;
  for (const TextLine& line : lines) {
    const double size = line.Font.SizePt;
    // Down to the baseline, then past the ink below it: one line of size 10 with a pad of 2 has
    // its baseline at 10 and the next line's top at 12.36, and the block is 14.36 high.
    y += kInkAboveEm * size;
    block.Origins.push_back({padPt + kInkBeforeEm * size, y});
    y += kInkBelowEm * size;
    block.WidthPt = std::max(
        block.WidthPt, TextAdvancePt(line.Text, line.Font) + (kInkBeforeEm + kInkPastEm) * size);
  }
  block.WidthPt += 2 * padPt;
  block.HeightPt = y + padPt;
  block.Lines = std::move(lines);
  return block;
}

Point OnPage(const LabelBlock& block, const Placement& at, Point inBlock) {
  // Offsets from the anchor before turning, so that the aligned point of the box lands on the
  // anchor at any angle.
  const double u = inBlock.X - at.AlignX * block.WidthPt;
  const double v = inBlock.Y - at.AlignY * block.HeightPt;
  const double c = std::cos(at.AngleRad), s = std::sin(at.AngleRad);
  return {at.Anchor.X + u * c - v * s, at.Anchor.Y + u * s + v * c};
}

Outline PlacedBox(const LabelBlock& block, const Placement& at) {
  const double w = block.WidthPt, h = block.HeightPt;
  return {{OnPage(block, at, {0, 0}), OnPage(block, at, {w, 0}), OnPage(block, at, {w, h}),
           OnPage(block, at, {0, h})}};
}

Candidates AroundMark(Point centre, double radiusPt, const std::vector<double>& gapsPt) {
  Candidates c;
  for (double gap : gapsPt) {
    for (double deg : {0,    -15, 15,  -30, 30,   -45, 45,  180, -165, 165, -150, 150,
                       -135, 135, -60, 60,  -120, 120, -75, 75,  -105, 105, -90,  90}) {
      const double a = deg * std::numbers::pi / 180;
      const Point dir{std::cos(a), std::sin(a)};
      const Point anchor{centre.X + dir.X * (radiusPt + gap), centre.Y + dir.Y * (radiusPt + gap)};
      // The box on the far side of the anchor from the mark: a corner or
      // the middle of a side on the anchor.
      const auto align = [](double along) { return along > 0.3 ? 0.0 : along < -0.3 ? 1.0 : 0.5; };
      c.Places.push_back({anchor, align(dir.X), align(dir.Y), 0});
      c.Leaders.push_back(gap > kLeaderFromPt
                              ? SegmentOutline({centre.X + dir.X * (radiusPt + 1.5),
                                                centre.Y + dir.Y * (radiusPt + 1.5)},
                                               anchor)
                              : Outline{});
    }
  }
  return c;
}

namespace {

// How much nearer its own mark a label must lie than any other, so that it
// is read as naming its own.
constexpr double kPlainlyNearer = 1.5;

}  // namespace

Candidates NearestOwnFirst(const Candidates& candidates, const LabelBlock& block,
                           const std::vector<RoundMark>& marks, size_t own) {
  const auto gap = [&](const Outline& box, const RoundMark& mark) {
    return std::max(0.0, DistanceTo(box, mark.Centre) - mark.RadiusPt);
  };
  Candidates first, later;
  for (size_t k = 0; k < candidates.Places.size(); ++k) {
    const bool led = k < candidates.Leaders.size() && !candidates.Leaders[k].Corners.empty();
    const Outline box = PlacedBox(block, candidates.Places[k]);
    const double ownGap = gap(box, marks[own]);
    bool plain = true;
    // With its own mark 4 pt away, a label needs every other mark more than 7 pt away to count as
    // plain. A led place skips the test and stays plain.
    for (size_t m = 0; m < marks.size() && plain && !led; ++m)
      plain = m == own || gap(box, marks[m]) > kPlainlyNearer * ownGap + 1;
    Candidates& into = plain ? first : later;
    into.Places.push_back(candidates.Places[k]);
    // An empty outline keeps Leaders in step with Places when the input has fewer leaders.
    into.Leaders.push_back(led ? candidates.Leaders[k] : Outline{});
  }
  first.Places.insert(first.Places.end(), later.Places.begin(), later.Places.end());
  first.Leaders.insert(first.Leaders.end(), later.Leaders.begin(), later.Leaders.end());
  return first;
}

LabelPlacer::LabelPlacer(double x0, double y0, double x1, double y1)
    : x0_(x0), y0_(y0), x1_(x1), y1_(y1) {}

void LabelPlacer::AddObstacle(Outline outline) {
  obstacles_.push_back(std::move(outline));
}

int LabelPlacer::Meets(const Outline& box) const {
  int count = 0;
  for (const Outline& o : obstacles_) count += Overlap(box, o);
  for (const PlacedLabel& l : labels_) count += Overlap(box, l.Box);
  return count;
}

const PlacedLabel& LabelPlacer::Place(const LabelBlock& block,
                                      const std::vector<Placement>& candidates,
                                      const std::vector<Outline>& leaders) {
  size_t best = 0;
  int fewest = std::numeric_limits<int>::max();
  for (size_t k = 0; k < candidates.size() && fewest > 0; ++k) {
    const Outline box = PlacedBox(block, candidates[k]);
    // One below the starting value of fewest, so that when all candidates are out of bounds the
    // first is still chosen, yet one within them is preferred.
    int meets = Within(box, x0_, y0_, x1_, y1_) ? Meets(box) : std::numeric_limits<int>::max() - 1;
    // A leader is tested just for a box that is itself clear; the labels it crosses then count
    // against the place.
    if (k < leaders.size() && meets == 0) {
      for (const PlacedLabel& l : labels_) meets += Overlap(leaders[k], l.Box);
    }
    if (meets < fewest) {
      fewest = meets;
      best = k;
    }
  }
  // With no candidates the label goes at the page's origin, unturned.
  const Placement at = candidates.empty() ? Placement{} : candidates[best];
  labels_.push_back({block, at, PlacedBox(block, at)});
  leaders_.push_back(best < leaders.size() ? leaders[best] : Outline{});
  if (!leaders_.back().Corners.empty()) obstacles_.push_back(leaders_.back());
  // The reference holds until the next Place, whose push_back may move the labels.
  return labels_.back();
}

}  // namespace sextaro::render
