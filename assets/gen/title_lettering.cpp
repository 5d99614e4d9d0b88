/*
 * Draws a name in layered block letters bent along an arch. Both entry points end in one routine,
 * which measures the letters, sets each on a circle and goes over the whole word once per layer.
 * Finishing a layer for every letter before the next keeps one letter's outline off its
 * neighbour's face.
 */
#include "title_lettering.h"

#include <algorithm>
#include <string>

#include "colours.h"
#include "draw.h"
#include "lettering.h"

namespace art {
namespace {

constexpr const char* kName = "Vossik";

// One letter at a time along a gentle arch, each turned to follow it.
void ArchedName(cairo_t* cr, Vec centre, double size, double arch, double k) {
  const TextStyle style{size, true, Align::kCentre};
  const std::string name = kName;
  std::vector<double> widths;
  double total = 0;
  for (char ch : name) {
    widths.push_back(TextWidth(cr, std::string(1, ch), style) * 1.02);
    total += widths.back();
  }
  const double radius = arch;
  const double lineOut = std::max(1.0, 7.0 * k);
  const double depth = std::max(1.0, 9.0 * k);
  auto letter = [&](std::size_t i, double x, auto&& each) {
    // Distance of the letter's middle from the word's middle, used as arc length. The circle's
    // centre lies `radius` below `centre`, so outer letters sink: 225 along a radius of 900 turns
    // 0.25 rad and drops about 28.
    const double along = x + widths[i] / 2 - total / 2;
    const double a = along / radius;
    const Vec at = centre + Vec{std::sin(a) * radius, radius - std::cos(a) * radius};
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, a);
    each(std::string(1, name[i]));
    cairo_restore(cr);
  };
  auto forEach = [&](auto&& each) {
    double x = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
      letter(i, x, each);
      x += widths[i];
    }
  };
  // The block behind the letters, then its outline, then the faces.
  forEach([&](const std::string& s) {
    // Copies run from far to near, close enough to merge into a solid: depth 9 steps by 0.75,
    // depth 1 by 0.5.
    for (double d = depth; d >= 0; d -= std::max(0.5, depth / 12)) {
      StrokeLine(
          cr,
          [&](cairo_t* c) {
            TextPath(c, s, style, Vec{d, d * 1.2});
          },
          ink::kOutline, 2 * lineOut);
    }
  });
  forEach([&](const std::string& s) {
    for (double d = depth; d > 0; d -= std::max(0.5, depth / 12)) {
      Fill(
          cr,
          [&](cairo_t* c) {
            TextPath(c, s, style, Vec{d, d * 1.2});
          },
          mat::kNavy.base);
    }
  });
  forEach([&](const std::string& s) {
    // Twice the width, since a stroke straddles its path and the face then covers the inner half.
    StrokeLine(
        cr,
        [&](cairo_t* c) {
          TextPath(c, s, style, {0, 0});
        },
        ink::kOutline, 2 * lineOut);
  });
  forEach([&](const std::string& s) {
    Paint(
        cr,
        [&](cairo_t* c) {
          TextPath(c, s, style, {0, 0});
        },
        mat::kTitle, 0, std::max(1.0, 6.0 * k));
    // A yellow glint across the top of each letter.
    cairo_save(cr);
    // The clip takes the whole current path, so leftovers must go first; the restore lifts the
    // clip again.
    cairo_new_path(cr);
    TextPath(cr, s, style, {0, 0});
    cairo_clip(cr);
    Fill(
        cr, [&](cairo_t* c) { cairo_rectangle(c, -size, -size * 0.72, 2 * size, size * 0.2); },
        mat::kOrange.base);
    cairo_restore(cr);
  });
}

}  // namespace

void DrawTitleLettering(cairo_t* cr, double scale) {
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  ArchedName(cr, {360, 214}, 178, 900, scale);
  cairo_restore(cr);
}

void DrawName(cairo_t* cr, Vec centre, double size) {
  // No cairo scaling here, so the factor comes from the size: 89 gives 0.5, hence a depth of 4.5.
  ArchedName(cr, centre, size, 1200, size / 178.0);
}

}  // namespace art
