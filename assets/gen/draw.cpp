/*
 * Turns path callbacks into flat fills, shaded shapes and outlines in cairo, and supplies the path
 * builders those callbacks use. Each painter clears the current path, runs the callback under the
 * caller's matrix, sets the source through the palette check and then fills or strokes. Cairo
 * keeps laid-out points in device space, so the matrix may change between laying out a path and
 * using it; the fixed pixel widths rest on this.
 */
#include "draw.h"

#include <algorithm>

#include <cmath>

namespace art {
namespace {

// Resetting the matrix affects only the pen, as the path's points are already in device space. The
// stroke consumes the path.
void StrokeInPixels(cairo_t* cr, double width) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Bezier segments of a Catmull-Rom spline through p[i], with neighbours wrapping or clamped.
void SplineSegments(cairo_t* cr, const std::vector<Vec>& p, bool closed, double tension) {
  const int n = static_cast<int>(p.size());
  auto at = [&](int i) {
    // The second modulo handles negative indices: with n = 5, i = -1 gives (-1 + 5) % 5 = 4.
    if (closed) return p[static_cast<std::size_t>((i % n + n) % n)];
    return p[static_cast<std::size_t>(i < 0 ? 0 : (i >= n ? n - 1 : i))];
  };
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const Vec p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // The tangent at p1 is (p2 - p0) / 2 and a Bezier handle is a third of it, hence the 6.
    // Tension 0 leaves straight segments.
    const Vec c1 = p1 + (p2 - p0) * (tension / 6.0);
    const Vec c2 = p2 - (p3 - p1) * (tension / 6.0);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
  }
}

}  // namespace

void SetColour(cairo_t* cr, Rgb c) {
  RequirePaletteColour(c);
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

// With both shade and outline the callback runs three times (clip, lit fill, stroke), so it must
// lay out the same shape on each call.
void Paint(cairo_t* cr, const PathFn& path, const Material& m, double outline, double shade) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  if (shade > 0) {
    cairo_clip(cr);
    SetColour(cr, m.shade);
    cairo_paint(cr);
    // The lit part is the shape shifted towards the light; what it leaves is the shade.
    cairo_matrix_t moved;
    cairo_get_matrix(cr, &moved);
    // x0 and y0 are in device units, so the shift stays `shade` pixels up and left under any scale
    // or rotation.
    moved.x0 -= shade;
    moved.y0 -= shade;
    cairo_set_matrix(cr, &moved);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, m.base);
    cairo_fill(cr);
  } else {
    SetColour(cr, m.base);
    cairo_fill(cr);
  }
  // The clip must go before the outline, or the outer half of the line would be cut off.
  cairo_restore(cr);
  if (outline > 0) StrokeLine(cr, path, ink::kOutline, outline);
}

void PaintFlat(cairo_t* cr, const PathFn& path, Rgb fill, double outline) {
  Fill(cr, path, fill);
  if (outline > 0) StrokeLine(cr, path, ink::kOutline, outline);
}

void StrokeLine(cairo_t* cr, const PathFn& path, Rgb colour, double width) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  SetColour(cr, colour);
  StrokeInPixels(cr, width);
  cairo_restore(cr);
}

void Fill(cairo_t* cr, const PathFn& path, Rgb colour) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  SetColour(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DitheredSky(cairo_t* cr, double top, double bottom, int width) {
  // Sixteen thresholds in bit-reversed order along each row, the row after shifted by
  // five: every row holds all sixteen, so each row comes out at its own share of the
  // upper step (no flat rows between the steps), and the pattern scatters.
  const auto threshold = [](int x, int y) {
    // At x = 1, y = 0, i is 1, reversed to 8, giving 8.5 / 16 = 0.53; one row down at x = 0, i is
    // 5, reversed to 10, giving 0.66.
    const int i = (x + 5 * y) & 15;
    const int reversed = ((i & 1) << 3) | ((i & 2) << 1) | ((i & 4) >> 1) | ((i & 8) >> 3);
    return (reversed + 0.5) / 16;
  };
  cairo_save(cr);
  // Antialiasing could blend neighbouring runs into colours outside the palette.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
    // Sampled at the row's middle. With 14 steps from 0 to 130, row 64 gives t = 6.45: step 6,
    // with 7 pixels in 16 raised to step 7.
    const double t = (y + 0.5 - top) / (bottom - top) * (kSkySteps - 1);
    const int lower = std::clamp(static_cast<int>(t), 0, kSkySteps - 2);
    const double upperShare = t - lower;
    // Runs of one colour along the row, each one rectangle.
    int runStart = 0, runStep = -1;
    for (int x = 0; x <= width; ++x) {
      // The extra column at x == width has step -1, which flushes the row's last run.
      const int step = x == width ? -1 : lower + (upperShare > threshold(x, y) ? 1 : 0);
      if (step == runStep) continue;
      if (runStep >= 0) {
        SetColour(cr, SkyStep(runStep));
        cairo_rectangle(cr, runStart, y, x - runStart, 1);
        cairo_fill(cr);
      }
      runStart = x, runStep = step;
    }
  }
  cairo_restore(cr);
}

void CirclePath(cairo_t* cr, Vec c, double r) {
  // Without a new sub-path, cairo would draw a line from the current point to the arc's start.
  cairo_new_sub_path(cr);
  cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, Vec c, double rx, double ry, double angle) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // The points keep their ellipse shape after the restore, while a later stroke escapes the uneven
  // scale. Both radii must be nonzero, since cairo rejects a singular matrix.
  cairo_restore(cr);
}

void CapsulePath(cairo_t* cr, Vec a, Vec b, double ra, double rb) {
  const Vec d = b - a;
  const double len = Length(d);
  cairo_new_sub_path(cr);
  // This also keeps the acos argument below within range and avoids dividing by zero when a equals
  // b.
  if (len <= std::abs(ra - rb) + 1e-6) {
    // One end swallows the other: just the bigger circle.
    const bool aBigger = ra >= rb;
    cairo_arc(cr, aBigger ? a.x : b.x, aBigger ? a.y : b.y, aBigger ? ra : rb, 0, 2 * kPi);
    cairo_close_path(cr);
    return;
  }
  const double theta = AngleOf(d);
  // The tangents touch both circles at phi either side of the axis. For ra - rb = 5 and len = 10,
  // phi is 60 degrees: b's arc spans 120, a's 240, and cairo adds the straight sides.
  const double phi = std::acos((ra - rb) / len);
  cairo_arc(cr, b.x, b.y, rb, theta - phi, theta + phi);
  cairo_arc(cr, a.x, a.y, ra, theta + phi, theta - phi + 2 * kPi);
  cairo_close_path(cr);
}

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void BlobPath(cairo_t* cr, const std::vector<Vec>& points, double tension) {
  if (points.size() < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  SplineSegments(cr, points, true, tension);
  cairo_close_path(cr);
}

void CurvePath(cairo_t* cr, const std::vector<Vec>& points, double tension) {
  if (points.size() < 2) return;
  // Joining to the current point lets a callback chain curves and lines into one outline.
  if (cairo_has_current_point(cr)) {
    cairo_line_to(cr, points[0].x, points[0].y);
  } else {
    cairo_move_to(cr, points[0].x, points[0].y);
  }
  SplineSegments(cr, points, false, tension);
}

void PolygonPath(cairo_t* cr, const std::vector<Vec>& points) {
  if (points.empty()) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

void GrassTuftPath(cairo_t* cr, Vec root) {
  cairo_move_to(cr, root.x - 6, root.y - 7);
  cairo_line_to(cr, root.x - 2, root.y);
  cairo_line_to(cr, root.x, root.y - 10);
  cairo_line_to(cr, root.x + 2, root.y);
  cairo_line_to(cr, root.x + 7, root.y - 6);
}

}  // namespace art
