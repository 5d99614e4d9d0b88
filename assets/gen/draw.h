// The cartoon look in one place: flat fills, one shade on the side away from the
// light (the upper left), and dark outlines of a fixed width in pixels.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "colours.h"
#include "geometry.h"

namespace art {

// Lays out a path in the current user space; called as often as a paint needs it.
using PathFn = std::function<void(cairo_t*)>;

// Every colour the art draws with passes through here, and must be a palette entry.
void SetColour(cairo_t* cr, Rgb c);

// Fills the path with the material's colour, shades its rim away from the light by
// `shade` pixels, then outlines it `outline` pixels wide (0: no outline).
void Paint(cairo_t* cr, const PathFn& path, const Material& m, double outline, double shade);
// A single flat colour and an outline.
void PaintFlat(cairo_t* cr, const PathFn& path, Rgb fill, double outline);
// Only a line, `width` pixels wide, whatever the current scale.
void StrokeLine(cairo_t* cr, const PathFn& path, Rgb colour, double width);
// Only a fill.
void Fill(cairo_t* cr, const PathFn& path, Rgb colour);

// The sky's ramp from the zenith at `top` to the haze at `bottom`, across the picture's
// width: each row an ordered dither of the two neighbouring steps of the ramp, so that
// the palette's fourteen steps read as one smooth gradient instead of bands.
void DitheredSky(cairo_t* cr, double top, double bottom, int width);

// Path pieces (the closed ones each start a new sub-path).
void CirclePath(cairo_t* cr, Vec c, double r);
void EllipsePath(cairo_t* cr, Vec c, double rx, double ry, double angle = 0);
// Two circles joined by their outer tangents: a limb from a to b.
void CapsulePath(cairo_t* cr, Vec a, Vec b, double ra, double rb);
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
// A closed smooth curve through the points (Catmull-Rom, `tension` 0..1).
void BlobPath(cairo_t* cr, const std::vector<Vec>& points, double tension = 1.0);
// An open smooth curve through the points, joined to the current path if there is one.
void CurvePath(cairo_t* cr, const std::vector<Vec>& points, double tension = 1.0);
void PolygonPath(cairo_t* cr, const std::vector<Vec>& points);
// A tuft of three blades of grass growing from `root` (an open path, for stroking).
void GrassTuftPath(cairo_t* cr, Vec root);

}  // namespace art
