// Where the 800x600 game sits on a screen of another size: the largest 4:3 box
// that fits, centred, and how screen pixels map back to game pixels.
#pragma once

#include <cstdint>

#include "platform/picture/rect.h"
#include "platform/picture/screen_size.h"

namespace platform {

struct Box {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = kGameWidth;
  int32_t height = kGameHeight;
  friend bool operator==(const Box&, const Box&) = default;
};

Box FitLetterbox(int32_t outputWidth, int32_t outputHeight);

// The largest whole factor by which the game fits the box (at least 1): the crisp
// part of the scaling; what is left is done smoothly.
int32_t WholeScale(const Box& box);

// A point in output pixels as a game pixel; points in the bars lie outside 0..799 x 0..599.
Point ToGamePixels(double outputX, double outputY, const Box& box);

}  // namespace platform
