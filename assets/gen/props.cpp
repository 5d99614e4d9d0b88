#include "props.h"

#include "colours.h"
#include "draw.h"

namespace art {

void DrawShovel(cairo_t* cr, Vec grip, double angle, double scale, double outline,
                double bladeWidth) {
  cairo_save(cr);
  cairo_translate(cr, grip.x, grip.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  const double shade = 2.2 * scale;
  // The shaft, then the T of the grip across its end.
  Paint(
      cr,
      [](cairo_t* c) {
        CapsulePath(c, {10, 0}, {128, 0}, 4.6, 4.6);
      },
      mat::kWood, outline, shade * 0.8);
  Paint(
      cr,
      [](cairo_t* c) {
        CapsulePath(c, {6, -12}, {6, 12}, 5.2, 5.2);
      },
      mat::kWood, outline, shade * 0.8);
  // The blade: a rounded spade with a point, and its socket around the shaft.
  cairo_scale(cr, 1.0, bladeWidth);
  auto blade = [](cairo_t* c) {
    BlobPath(c,
             {{124, 0},
              {128, -15},
              {140, -19.5},
              {158, -17},
              {171, -7},
              {173, 0},
              {171, 7},
              {158, 17},
              {140, 19.5},
              {128, 15}},
             0.9);
  };
  Paint(cr, blade, mat::kSteel, outline, shade * 1.6);
  // A bright glint on the blade and the crease down its middle.
  StrokeLine(
      cr,
      [](cairo_t* c) {
        CurvePath(c, {{134, -11}, {148, -13}, {160, -10}});
      },
      ink::kWhite, 2.2 * scale);
  StrokeLine(
      cr,
      [](cairo_t* c) {
        CurvePath(c, {{132, 0}, {150, 0}, {164, 0}});
      },
      mat::kSteel.shade, 1.6 * scale);
  Paint(
      cr, [](cairo_t* c) { RoundRectPath(c, 112, -7, 18, 14, 4); }, mat::kSteel, outline,
      shade * 0.8);
  cairo_restore(cr);
}

void ProngTips(const SlingshotShape& s, Vec& near, Vec& far) {
  const Vec up = s.fork - s.handle;
  const double len = Length(up);
  const Vec u = up * (1.0 / len);
  const Vec across{-u.y, u.x};
  near = s.fork + u * 5.0 + across * 8.0;
  far = s.fork + u * 5.0 - across * 8.0;
}

void DrawSlingshotFrame(cairo_t* cr, const SlingshotShape& s, double outline) {
  Vec a, b;
  ProngTips(s, a, b);
  const Vec up = s.fork - s.handle;
  const Vec crotch = s.fork - up * 0.45;
  auto y = [&](cairo_t* c) {
    CapsulePath(c, s.handle - up * 0.35, crotch, 3.4, 3.2);
    CapsulePath(c, crotch, a, 3.0, 2.6);
    CapsulePath(c, crotch, b, 3.0, 2.6);
  };
  // One outline around the whole Y, then the wood over it.
  StrokeLine(cr, y, ink::kOutline, outline * 2);
  Fill(cr, y, mat::kWood.base);
  StrokeLine(
      cr,
      [&](cairo_t* c) {
        CurvePath(c, {s.handle - up * 0.3, crotch + Vec{1, 0}});
      },
      mat::kWood.shade, 1.5);
}

void DrawSlingshotBands(cairo_t* cr, const SlingshotShape& s, Vec pouch, bool loaded,
                        double outline) {
  Vec a, b;
  ProngTips(s, a, b);
  const Rgb band = mat::kRed.shade;
  auto bands = [&](cairo_t* c) {
    cairo_move_to(c, a.x, a.y);
    cairo_line_to(c, pouch.x, pouch.y);
    cairo_move_to(c, b.x, b.y);
    cairo_line_to(c, pouch.x, pouch.y);
  };
  StrokeLine(cr, bands, ink::kOutline, 2.0 + outline);
  StrokeLine(cr, bands, band, 2.0);
  if (loaded) DrawRock(cr, pouch, 4.6);
  Paint(
      cr,
      [&](cairo_t* c) {
        EllipsePath(c, pouch + Vec{0, 1.5}, 4.2, 3.2);
      },
      mat::kTan, outline * 0.8, 1.0);
}

void DrawRock(cairo_t* cr, Vec centre, double r) {
  // A pebble of ink with one glint, in a pale halo: the sky, the fence and the house
  // it flies across are light and the ink shows on them; over the man's clothes and
  // boots, the hedge and the boy's hands the halo does.
  const double halo = r / 5;
  Fill(
      cr, [&](cairo_t* c) { CirclePath(c, centre, r); }, kRockHalo);
  Fill(
      cr, [&](cairo_t* c) { CirclePath(c, centre, r - halo); }, kRockCore);
  const double glint = r * 0.2;
  Fill(
      cr,
      [&](cairo_t* c) { cairo_rectangle(c, centre.x - r * 0.4, centre.y - r * 0.4, glint, glint); },
      ink::kWhite);
}

void DrawStone(cairo_t* cr, Vec centre, double r, double outline) {
  const double k = r / 5.0;
  auto stone = [&](cairo_t* c) {
    BlobPath(c,
             {centre + Vec{-4.6, -1.2} * k, centre + Vec{-2.6, -4.2} * k,
              centre + Vec{1.6, -4.6} * k, centre + Vec{4.6, -2.0} * k, centre + Vec{4.4, 2.4} * k,
              centre + Vec{1.0, 4.5} * k, centre + Vec{-3.4, 3.8} * k},
             0.9);
  };
  Paint(cr, stone, mat::kStone, outline, std::max(1.0, 1.6 * k));
  Fill(
      cr,
      [&](cairo_t* c) {
        CirclePath(c, centre + Vec{-1.6, -1.8} * k, 1.1 * k);
      },
      ink::kGrey200);
}

}  // namespace art
