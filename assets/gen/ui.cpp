/*
 * Draws the cards, keys and outlined words of the text screens on the caller's cairo context. Each
 * piece is painted from back to front, so later calls cover parts of earlier ones and their order
 * matters. The key functions return the key's right edge, which lets a caller lay out a row from
 * left to right.
 */
#include "ui.h"

#include <algorithm>
#include <cmath>

#include "draw.h"

namespace art {

void DrawCard(cairo_t* cr, double x, double y, double w, double h, const Material& border,
              const Material& face) {
  Fill(
      cr, [&](cairo_t* c) { RoundRectPath(c, x + 8, y + 10, w, h, 26); }, ink::kOutline);
  Paint(
      cr, [&](cairo_t* c) { RoundRectPath(c, x, y, w, h, 26); }, border, 3.2, 6);
  Paint(
      cr, [&](cairo_t* c) { RoundRectPath(c, x + 12, y + 12, w - 24, h - 24, 16); }, face, 2.6, 0);
  // The face's own soft inner shade along its top and left.
  cairo_save(cr);
  cairo_new_path(cr);
  RoundRectPath(cr, x + 12, y + 12, w - 24, h - 24, 16);
  // The clip keeps the inner half of the 10-wide stroke, a band 5 wide inside the face.
  cairo_clip(cr);
  StrokeLine(
      cr, [&](cairo_t* c) { RoundRectPath(c, x + 12, y + 12, w - 24, h - 24, 16); }, face.shade,
      10);
  cairo_restore(cr);
  // The shade ran over the inner part of the outline, so it is drawn again once the clip is
  // lifted.
  StrokeLine(
      cr, [&](cairo_t* c) { RoundRectPath(c, x + 12, y + 12, w - 24, h - 24, 16); }, ink::kOutline,
      2.6);
}

double DrawKey(cairo_t* cr, const std::string& label, double x, double y, double height) {
  // Letters as big as the text beside the key, so that they read at 800 x 600.
  const TextStyle style{height * 0.64, true, Align::kCentre};
  // At height 50, a label 80 wide gives 80 + 30 = 110; a narrow label gets a square key.
  const double w = std::max(height, TextWidth(cr, label, style) + height * 0.6);
  const double top = y - height / 2;
  // The key's side below its top.
  Paint(
      cr, [&](cairo_t* c) { RoundRectPath(c, x, top, w, height, height * 0.22); },
      {ink::kGrey152, ink::kGrey152}, 2.2, 0);
  Paint(
      cr, [&](cairo_t* c) { RoundRectPath(c, x + 2, top + 1.5, w - 4, height - 7, height * 0.18); },
      mat::kWhite, 1.6, 2);
  FlatText(cr, label, style, {x + w / 2, top + height * 0.66 - 2}, mat::kNavy.base);
  return x + w;
}

double DrawArrowKey(cairo_t* cr, bool up, double x, double y, double height) {
  const double end = DrawKey(cr, "", x, y, height);
  const double cx = (x + end) / 2, cy = y - 3;
  // The sign of s turns the arrow over while abs keeps its width: at height 50 the tip lies 16
  // above cy for up, 16 below for down.
  const double s = height * 0.2 * (up ? 1 : -1);
  Fill(
      cr,
      [&](cairo_t* c) {
        PolygonPath(c, {{cx, cy - 1.6 * s},
                        {cx + 1.5 * std::abs(s), cy},
                        {cx + 0.5 * std::abs(s), cy},
                        {cx + 0.5 * std::abs(s), cy + 1.4 * s},
                        {cx - 0.5 * std::abs(s), cy + 1.4 * s},
                        {cx - 0.5 * std::abs(s), cy},
                        {cx - 1.5 * std::abs(s), cy}});
      },
      mat::kNavy.base);
  return end;
}

void OutlinedText(cairo_t* cr, const std::string& text, const TextStyle& style, Vec at, Rgb fill,
                  double outline) {
  // Half the stroke falls inside the letters and is covered by the fill, hence the doubled width.
  StrokeLine(
      cr, [&](cairo_t* c) { TextPath(c, text, style, at); }, ink::kOutline, 2 * outline);
  FlatText(cr, text, style, at, fill);
}

}  // namespace art
