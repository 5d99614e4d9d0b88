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

// The rock, of radius r: the same design in the slingshot, in flight, on the info
// card and in the icon. Drawn without antialiasing at r = 5 it fills a 10 x 10 box
// with a rim 2 pixels deep and a 1-pixel glint.
void DrawRock(cairo_t* cr, Vec centre, double r);
// The rock's core, inside its ring of ink: a slate dark enough to stand out twice over
// from the darkest parts of the garden it crosses (the hedge, the lawn's tufts).
constexpr Rgb kRockCore = platform::Mix(mat::kNavy.shade, ink::kOutline, 1, 2);

}  // namespace art
