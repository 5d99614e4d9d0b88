// The game's icon: the boy's dog looking out of a light disc ringed in ink, so that it
// reads on a light panel and on a dark one, and at 16 pixels as at 256. Every part is
// a filled shape in the 64-unit frame (no stroke of a fixed pixel width), so each
// size is the same drawing.
#include "icon.h"

#include "catalogue.h"
#include "colours.h"
#include "draw.h"

namespace art {
namespace {

namespace colours {
constexpr Rgb kRing = ink::kOutline;
constexpr Rgb kDisc = mat::kSunburst.base;
constexpr Material kFur = mat::kFur;
constexpr Material kEars = mat::kTan;
constexpr Rgb kInk = ink::kOutline;
constexpr Rgb kGlint = ink::kWhite;
constexpr Material kTongue = mat::kPink;
constexpr Material kCollar = mat::kRed;
}  // namespace colours

// A shape in ink with its fill `inset` units inside: an outline that scales.
void Inked(cairo_t* cr, const PathFn& outer, const PathFn& inner, Rgb fill) {
  Fill(cr, outer, colours::kInk);
  Fill(cr, inner, fill);
}

void Ear(cairo_t* cr, double side) {
  const auto ear = [side](double grow) {
    return [side, grow](cairo_t* c) {
      EllipsePath(c, {32 + side * 19, 30}, 7 + grow, 13 + grow, side * Deg(-24));
    };
  };
  Inked(cr, ear(2.4), ear(0), colours::kEars.base);
}

}  // namespace

void DrawIcon(cairo_t* cr) {
  // The disc and its ring.
  Fill(
      cr,
      [](cairo_t* c) {
        CirclePath(c, {32, 32}, 31.5);
      },
      colours::kRing);
  Fill(
      cr,
      [](cairo_t* c) {
        CirclePath(c, {32, 32}, 28.5);
      },
      colours::kDisc);
  // The collar, under the head.
  Inked(
      cr, [](cairo_t* c) { RoundRectPath(c, 18, 47, 28, 9, 4.5); },
      [](cairo_t* c) { RoundRectPath(c, 20.4, 49.4, 23.2, 4.2, 2.1); }, colours::kCollar.base);
  Ear(cr, -1);
  Ear(cr, 1);
  // The head, with a tan patch over his brow; the ink between them keeps the eye clear.
  Inked(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {32, 33}, 19, 16.5);
      },
      [](cairo_t* c) {
        EllipsePath(c, {32, 33}, 16.6, 14.1);
      },
      colours::kFur.base);
  Fill(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {38, 22.5}, 7, 4.5, Deg(12));
      },
      colours::kEars.base);
  // The muzzle's shade, then the eyes, the nose and the tongue: each at least a
  // pixel at 16 px.
  Fill(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {32, 41}, 9, 5.8);
      },
      colours::kFur.shade);
  for (const double x : {24, 40}) {
    Fill(
        cr,
        [x](cairo_t* c) {
          CirclePath(c, {x, 30.5}, 4.2);
        },
        colours::kInk);
    Fill(
        cr,
        [x](cairo_t* c) {
          CirclePath(c, {x - 1.3, 29.2}, 1.4);
        },
        colours::kGlint);
  }
  Inked(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {32, 45}, 4.4, 5);
      },
      [](cairo_t* c) {
        EllipsePath(c, {32, 45.8}, 2.7, 3.5);
      },
      colours::kTongue.base);
  Fill(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {32, 38.5}, 5.8, 4.2);
      },
      colours::kInk);
  Fill(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, {30.2, 37.3}, 1.8, 1.1);
      },
      colours::kGlint);
}

void AddIconPicture(std::vector<PictureJob>& jobs) {
  jobs.push_back({"icon.bmp", 64, 64, true, DrawIcon});
}

}  // namespace art
