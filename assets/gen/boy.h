// The boy: a ginger kid in a backwards cap with a slingshot, facing left. One puppet;
// every picture of him is a pose of it.
#pragma once

#include <cairo.h>

#include "geometry.h"

namespace art {

enum class BoyFace { kFocus, kGrin, kJoy, kShock, kSad, kCry };

struct BoyPose {
  Vec hip{116, 142};       // middle of the pelvis, picture coordinates
  double lean = 0;         // degrees, positive leans forward (to the left)
  double nod = 0;          // the head's own turn, degrees, positive nods forward
  Vec footFront{94, 187};  // ankles; the front foot is the left one
  Vec footBack{134, 187};
  double toeFront = 0, toeBack = 0;  // degrees, positive lifts the toes
  Vec handFront{56, 76};             // the front (left) fist
  Vec handBack{96, 72};              // the back (right) fist
  bool slingshot = true;             // held in the front fist
  Vec fork{45, 60};                  // where the rock sits between the prongs
  bool pulled = true;    // the back hand draws the pouch back (else the bands hang slack)
  bool loaded = true;    // a rock in the pouch
  bool dropped = false;  // the slingshot lies on the ground instead
  BoyFace face = BoyFace::kFocus;
  double jump = 0;  // the whole boy lifted off the ground, pixels
};

// Draws the boy in `pose` into a picture whose top left is the current origin.
void DrawBoy(cairo_t* cr, const BoyPose& pose);

}  // namespace art
