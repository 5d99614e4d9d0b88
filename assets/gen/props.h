// Things the characters hold or throw: the shovel (also the title screen's ring), the
// boy's slingshot, the rock.
#pragma once

#include <cairo.h>

#include "colours.h"
#include "geometry.h"

namespace art {

// The shovel's length from the end of its grip to the tip of its blade, at scale 1.
constexpr double kShovelLength = 170;

// Draws the shovel with its grip end at `grip`, pointing towards `angle` (radians).
// `bladeWidth` below 1 shows the blade turned edgeways, narrower across the shaft.
void DrawShovel(cairo_t* cr, Vec grip, double angle, double scale, double outline,
                double bladeWidth = 1.0);

// The Y of the slingshot: `handle` is where the fist holds it, `fork` the middle of the
// gap between its prongs, where the rock leaves.
struct SlingshotShape {
  Vec handle;
  Vec fork;
};
// The wooden Y alone (drawn between the boy's arm and his fist).
void DrawSlingshotFrame(cairo_t* cr, const SlingshotShape& s, double outline);
// The two rubber bands from the prong tips to `pouch`, and the pouch (with a rock in it
// when `loaded`).
void DrawSlingshotBands(cairo_t* cr, const SlingshotShape& s, Vec pouch, bool loaded,
                        double outline);
// The prong tips, for the bands.
void ProngTips(const SlingshotShape& s, Vec& near, Vec& far);

// The rock, of radius r: the same design in the slingshot, in flight and in the icon.
// Drawn without antialiasing at r = 5 it fills a 10 x 10 box: a pale halo 1 pixel
// deep round a dark core with a 1-pixel glint.
void DrawRock(cairo_t* cr, Vec centre, double r);
// A grey stone as a picture of one: the info card's, where nothing covers it.
void DrawStone(cairo_t* cr, Vec centre, double r, double outline);
// The rock's core: the darkest ink, so that it stands out three times over from the
// mid-tones it crosses (the boy's hands and bands, the hedge, the man's shirt).
constexpr Rgb kRockCore = ink::kOutline;
// The halo round it: the palest, for the dark parts (the man's boots and trousers,
// every outline).
constexpr Rgb kRockHalo = ink::kWhite;

}  // namespace art
