// Pieces shared by the screens with text: cards, keyboard keys, lines of lettering.
#pragma once

#include <cairo.h>

#include <string>

#include "colours.h"
#include "geometry.h"
#include "lettering.h"

namespace art {

// A rounded card with a coloured border band and a drop shadow.
void DrawCard(cairo_t* cr, double x, double y, double w, double h, const Material& border,
              const Material& face);

// A keyboard key with its label, its left edge at x and its middle at y. Returns the
// x just after it.
double DrawKey(cairo_t* cr, const std::string& label, double x, double y, double height);

// A key with an arrow on it, pointing up or down. Returns the x just after it.
double DrawArrowKey(cairo_t* cr, bool up, double x, double y, double height);

// Outlined lettering with a white outline halo, for text over busy pictures.
void OutlinedText(cairo_t* cr, const std::string& text, const TextStyle& style, Vec at, Rgb fill,
                  double outline);

}  // namespace art
