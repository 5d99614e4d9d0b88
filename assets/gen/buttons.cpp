/*
 * Draws a round button in layers: bezel, cap side, cap, highlight and last the icon. When pressed,
 * the cap moves down, turns to its shade colour and loses its side and highlight. IconPath
 * supplies the line icons, which DrawButton strokes twice, while the play triangle is built and
 * filled in DrawButton itself.
 */
#include "buttons.h"

#include <algorithm>

#include "draw.h"

namespace art {
namespace {

void IconPath(cairo_t* cr, Icon icon, Vec c, double r) {
  switch (icon) {
    case Icon::kExit: {
      // A cross.
      const double k = r * 0.42;
      cairo_move_to(cr, c.x - k, c.y - k);
      cairo_line_to(cr, c.x + k, c.y + k);
      cairo_move_to(cr, c.x + k, c.y - k);
      cairo_line_to(cr, c.x - k, c.y + k);
      break;
    }
    case Icon::kMenu:
      // Three bars.
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, c.x - r * 0.42, c.y + i * r * 0.36);
        cairo_line_to(cr, c.x + r * 0.42, c.y + i * r * 0.36);
      }
      break;
    case Icon::kPause:
      for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, c.x + i * r * 0.24, c.y - r * 0.4);
        cairo_line_to(cr, c.x + i * r * 0.24, c.y + r * 0.4);
      }
      break;
    // Adds nothing to the path, since DrawButton draws this icon and returns before calling here.
    case Icon::kPlay:
      break;
  }
}

}  // namespace

void DrawButton(cairo_t* cr, Vec centre, double outer, const Material& cap, Icon icon,
                bool pressed) {
  const double line = outer >= 30 ? 3.0 : 2.2;
  // The bezel, out to the edge of the circle that takes the clicks, and the dark well the
  // cap sits in; everything a press changes stays inside the bezel.
  Paint(
      cr, [&](cairo_t* c) { CirclePath(c, centre, outer - line / 2); },
      {ink::kGrey56, ink::kGrey56}, line, 0);
  // With outer 40 the line is 3 and the radius 40 - 2.5 - 1.5 = 36.
  const double radius = outer - 2.5 - line / 2;
  const Vec c = centre + (pressed ? Vec{0.4, 1.2} : Vec{0, 0});
  const Material face = pressed ? Material{cap.shade, cap.shade} : cap;
  if (!pressed) {
    // The cap's side, showing below it.
    Paint(
        cr,
        [&](cairo_t* k) {
          CirclePath(k, centre + Vec{0, 1.2}, radius);
        },
        {cap.shade, cap.shade}, line, 0);
  }
  const Vec top = pressed ? c : centre + Vec{0, -0.8};
  Paint(
      cr, [&](cairo_t* k) { CirclePath(k, top, radius); }, face, line, pressed ? 0 : radius * 0.18);
  if (!pressed) {
    StrokeLine(
        cr, [&](cairo_t* k) { cairo_arc(k, top.x, top.y, radius * 0.7, Deg(190), Deg(250)); },
        ink::kWhite, std::max(2.0, radius * 0.14));
  }
  const double iconLine = std::max(2.4, radius * 0.2);
  if (icon == Icon::kPlay) {
    auto tri = [&](cairo_t* k) {
      const double s = radius * 0.46;
      PolygonPath(k, {top + Vec{-s * 0.7, -s}, top + Vec{s * 1.05, 0}, top + Vec{-s * 0.7, s}});
    };
    // The stroke goes first so that the fill covers its inner half.
    StrokeLine(cr, tri, ink::kOutline, 2 * line + 1);
    Fill(cr, tri, ink::kWhite);
    return;
  }
  // A wide dark stroke under a narrower light one leaves an outline: at radius 36 the strokes are
  // 13.2 and 7.2 wide, so 3 pixels show on each side.
  StrokeLine(
      cr, [&](cairo_t* k) { IconPath(k, icon, top, radius); }, ink::kOutline,
      iconLine + (radius >= 30 ? 2 * line : 2.2));
  StrokeLine(
      cr, [&](cairo_t* k) { IconPath(k, icon, top, radius); },
      pressed ? ink::kGrey222 : ink::kWhite, iconLine);
}

}  // namespace art
