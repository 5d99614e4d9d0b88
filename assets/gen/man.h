// The man: a big, grumpy groundskeeper with a shovel, facing right. One puppet; every
// picture of him is a pose of it.
#pragma once

#include <cairo.h>

#include "geometry.h"

namespace art {

enum class ManFace { kScowl, kGrit, kOuch, kDizzy, kLaugh, kSmirk };

struct ManPose {
  Vec hip{131, 212};       // middle of the pelvis
  double lean = 4;         // degrees, positive leans forward (to the right)
  double nod = 0;          // the head's own turn, degrees, positive nods forward
  Vec footBack{106, 310};  // ankles
  Vec footFront{158, 310};
  double toeBack = 0;  // degrees each foot is turned, positive lifts the toes
  double toeFront = 0;
  // The shovel is placed so that its point `at` (distance from the grip end) is at `hold`,
  // pointing towards `shovel` degrees (0 right, 90 down).
  Vec hold{178, 150};
  double shovel = -146;
  double at = 14;
  double bladeWidth = 1;   // below 1: the blade turned edgeways, chopping
  bool frontHolds = true;  // the front hand holds the shovel at `at`
  double backAt = -1;      // where the back hand holds it; < 0: free, at `backHand`
  Vec backHand{98, 238};
  Vec frontHand{200, 230};  // used when the front hand is free
  // A raised front arm goes up behind his head, so that it never covers his face.
  bool frontArmBehindHead = false;
  ManFace face = ManFace::kScowl;
  double tilt = 0;  // the whole figure turned about `pivot`, degrees (falling over)
  Vec pivot{100, 324};
  Vec shift{0, 0};  // the whole figure moved, after the tilt
};

// Draws the man in `pose` into a picture whose top left is the current origin.
void DrawMan(cairo_t* cr, const ManPose& pose);

}  // namespace art
