// Text in the game's hand-lettered face (Comic Neue), as outlines that take the
// same fills, shades and outlines as every other shape.
#pragma once

#include <cairo.h>

#include <string>

#include "colours.h"
#include "geometry.h"

namespace art {

// The folder holding ComicNeue-Bold.otf and ComicNeue-Regular.otf. Set once, before drawing.
void SetFontFolder(const std::string& folder);

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  double size = 24;
  bool bold = true;
  Align align = Align::kLeft;
};

// Width of the text's ink in pixels at the current scale's user units.
double TextWidth(cairo_t* cr, const std::string& text, const TextStyle& style);
// Adds the glyph outlines with the baseline at `at` (aligned by `style.align`).
void TextPath(cairo_t* cr, const std::string& text, const TextStyle& style, Vec at);

// Plain text in one colour.
void FlatText(cairo_t* cr, const std::string& text, const TextStyle& style, Vec at, Rgb colour);

// Cartoon lettering: an optional block extruded towards the lower right, a thick
// outline, the fill with its shade.
struct Lettering {
  Material fill;
  double outline = 3;
  double shade = 2;
  double extrude = 0;  // depth of the block, pixels
  Rgb extrudeColour = ink::kOutline;
};
void CartoonText(cairo_t* cr, const std::string& text, const TextStyle& style, Vec at,
                 const Lettering& look);

}  // namespace art
