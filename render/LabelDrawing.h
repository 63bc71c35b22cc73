// Text drawn as the layout measured it (LabelText.h): DejaVu Sans through
// cairo's toy text, metric hinting off so that every surface advances each
// glyph by its width in the font, and labels drawn in the boxes the layout
// placed them in.
#pragma once

#include <cairo.h>

#include <string>

#include "render/LabelPlacer.h"

namespace sextaro::render {

inline constexpr const char* kLabelFontFamily = "DejaVu Sans";

// Selects the family at the font's size and weight, metrics unhinted.
void UseFont(cairo_t* cr, const TextFont& font);

// Each line of the label at its place, in the current source; on a white
// ground over the whole box first when `ground` is set.
void DrawLabel(cairo_t* cr, const PlacedLabel& label, bool ground = false);

// A thin line from what a label names to the label; nothing for an empty
// outline.
void DrawLeader(cairo_t* cr, const Outline& leader);

}  // namespace sextaro::render
