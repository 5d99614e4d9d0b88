// The boy's dog: a small cream terrier with tan patches and a red collar. One puppet,
// drawn small in play and large on the title screen.
#pragma once

#include <cairo.h>

#include "geometry.h"

namespace art {

enum class DogFace { kHappy, kYap, kYelp, kDead, kEager };

struct DogPose {
  Vec body{38, 36};  // middle of the body, picture coordinates
  double scale = 1;
  double facing = -1;  // -1 faces left
  double pitch = 0;    // the body's turn, degrees, positive lifts the nose
  double head = 0;     // the head's own turn, degrees, positive lifts the nose
  double tail = 40;    // degrees above the line of the back
  double ears = 0;     // 0 floppy, 1 flying straight up
  // Each leg: the angle of its upper and lower part from straight down, degrees,
  // positive swings it forward.
  double frontUpper = 0, frontLower = 0, backUpper = 0, backLower = 0;
  double farSpread = 8;  // the far legs are set this much apart from the near ones
  double squash = 1;     // < 1 squashes the body down (landing), > 1 stretches it
  DogFace face = DogFace::kHappy;
  bool lying = false;  // flat on his side, legs in the air
};

// Draws the dog in `pose` into a picture whose top left is the current origin.
void DrawDog(cairo_t* cr, const DogPose& pose);

// His poses in play, in his 72 x 64 box: sitting, and lying dead on his side.
DogPose IdleDog();
DogPose DeadDog();

}  // namespace art
