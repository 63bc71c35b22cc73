// Labels placed where they cover nothing: each label tries its candidate
// places in the order given and takes the first whose box meets no label
// placed before it and nothing drawn (an obstacle), else the one that meets
// the fewest. The boxes hold the ink of the text (LabelText.h) and a pad
// round it, so that a white ground behind a label hides only what lies
// within the pad.
#pragma once

#include <string>
#include <vector>

#include "render/LabelShapes.h"
#include "render/LabelText.h"

namespace sextaro::render {

struct TextLine {
  std::string Text;
  TextFont Font;
};

// Lines set one under another, flush left, in the block's own frame: x along
// the baseline from the box's left edge, y down from its top.
struct LabelBlock {
  std::vector<TextLine> Lines;
  std::vector<Point> Origins;  // each line's baseline origin in the frame
  double WidthPt = 0;
  double HeightPt = 0;
};

// The block of `lines` with `padPt` all round the ink.
LabelBlock BlockOf(std::vector<TextLine> lines, double padPt);

// Where a block goes: the point (AlignX * width, AlignY * height) of its box
// on `Anchor`, the box turned by `AngleRad` about it (from the page's x axis
// toward its y axis).
struct Placement {
  Point Anchor;
  double AlignX = 0;
  double AlignY = 0;
  double AngleRad = 0;
};

struct PlacedLabel {
  LabelBlock Block;
  Placement At;
  Outline Box;
};

// The box of `block` placed at `at`, on the page.
Outline PlacedBox(const LabelBlock& block, const Placement& at);

// Where a point of the block's frame falls on the page.
Point OnPage(const LabelBlock& block, const Placement& at, Point inBlock);

// Places for a label and, for each, its leader line (empty for none).
struct Candidates {
  std::vector<Placement> Places;
  std::vector<Outline> Leaders;
};

// Places round a round mark of `radiusPt` at `centre`: at each gap from its
// edge in turn (points, nearest first), in 24 directions, right before
// left, and both before above and below; a label further than kLeaderFromPt from the mark
// has a leader line from the mark's edge.
Candidates AroundMark(Point centre, double radiusPt, const std::vector<double>& gapsPt);
inline constexpr double kLeaderFromPt = 4;

struct RoundMark {
  Point Centre;
  double RadiusPt = 0;
};

// The candidates for the label of marks[own] reordered, the places whose box
// lies plainly nearer that mark's edge than any other's (by half as much
// again and a point) first, in their order, so that a label is read as
// naming its own; a place with a leader line says whose it is and stays.
Candidates NearestOwnFirst(const Candidates& candidates, const LabelBlock& block,
                           const std::vector<RoundMark>& marks, size_t own);

class LabelPlacer {
 public:
  // Labels stay within this box of the page.
  LabelPlacer(double x0, double y0, double x1, double y1);

  // Something drawn that labels keep off.
  void AddObstacle(Outline outline);

  // Places `block` at the first of `candidates` that meets nothing, else at
  // the one that meets the fewest (a candidate outside the bounds counts as
  // meeting everything). `leaders`, when given, holds for each candidate a
  // line drawn from the thing named to the label: it crosses no label, and
  // once placed no label crosses it (it may cross what is drawn, as a
  // leader across an ellipse to the fix). Returns the label placed.
  const PlacedLabel& Place(const LabelBlock& block, const std::vector<Placement>& candidates,
                           const std::vector<Outline>& leaders = {});
  const PlacedLabel& Place(const LabelBlock& block, const Candidates& candidates) {
    return Place(block, candidates.Places, candidates.Leaders);
  }

  const std::vector<PlacedLabel>& Labels() const { return labels_; }
  // The leader line of each label, empty when it has none.
  const std::vector<Outline>& Leaders() const { return leaders_; }

 private:
  int Meets(const Outline& box) const;

  double x0_, y0_, x1_, y1_;
  std::vector<Outline> obstacles_;
  std::vector<PlacedLabel> labels_;
  std::vector<Outline> leaders_;
};

}  // namespace sextaro::render
