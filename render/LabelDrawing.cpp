/*
 * Draws with cairo what the layout has already measured and placed, taking positions from the
 * block and its placement and measuring nothing here. DrawLabel calls UseFont for each line, and
 * both drawing functions restore the caller's state; UseFont leaves its font set.
 */
#include "render/LabelDrawing.h"

#include <memory>

namespace sextaro::render {

void UseFont(cairo_t* cr, const TextFont& font) {
  cairo_select_font_face(cr, kLabelFontFamily, CAIRO_FONT_SLANT_NORMAL,
                         font.Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, font.SizePt);
  const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
      cairo_font_options_create(), cairo_font_options_destroy);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options.get());
}

void DrawLabel(cairo_t* cr, const PlacedLabel& label, bool ground) {
  const LabelBlock& block = label.Block;
  cairo_save(cr);
  cairo_translate(cr, label.At.Anchor.X, label.At.Anchor.Y);
  cairo_rotate(cr, label.At.AngleRad);
  // In the turned frame, from the anchor to the box's top left corner: with AlignX 1 and a width
  // of 40, the box starts 40 before the anchor. The order of the three transforms must match
  // OnPage.
  cairo_translate(cr, -label.At.AlignX * block.WidthPt, -label.At.AlignY * block.HeightPt);
  if (ground) {
    // The inner save brings back the caller's colour for the text after the white fill.
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, block.WidthPt, block.HeightPt);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  for (size_t k = 0; k < block.Lines.size(); ++k) {
    UseFont(cr, block.Lines[k].Font);
    cairo_move_to(cr, block.Origins[k].X, block.Origins[k].Y);
    cairo_show_text(cr, block.Lines[k].Text.c_str());
  }
  cairo_restore(cr);
}

void DrawLeader(cairo_t* cr, const Outline& leader) {
  if (leader.Corners.size() != 2) return;
  cairo_save(cr);
  cairo_set_line_width(cr, 0.4);
  cairo_move_to(cr, leader.Corners[0].X, leader.Corners[0].Y);
  cairo_line_to(cr, leader.Corners[1].X, leader.Corners[1].Y);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace sextaro::render
