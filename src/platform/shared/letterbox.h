// Where the 800x600 game sits on a screen of another size: the largest 4:3 box
// that fits, centred, and how screen pixels map back to game pixels.
//
// How every backend scales the game into that box:
// - at a whole multiple of 800x600 (the box is 1600x1200, 2400x1800, ...), each
//   game pixel is an exact square block of screen pixels, never blurred;
// - between whole multiples, each backend keeps the edges as sharp as its
//   screen allows: the SDL host maps every game pixel to the nearest screen
//   pixels (blocks differ by at most one pixel, no smoothing); the web page
//   draws the largest whole multiple and lets the browser stretch the rest,
//   smoothly; the Win32 host does the same with GDI's smooth stretch, unless
//   that stretch takes a good part of a frame, when it maps to the nearest
//   pixels as the SDL host does.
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

// How the player wants the game scaled: to the largest box that fits, or to the
// largest whole multiple of 800x600 that fits (every game pixel an exact square,
// wider black bars), which on a screen smaller than the game is the fit.
enum class ScaleMode : uint8_t { kFit, kWhole };

Box WholeLetterbox(int32_t outputWidth, int32_t outputHeight);
Box Letterbox(ScaleMode mode, int32_t outputWidth, int32_t outputHeight);

// The largest whole factor by which the game fits the box (at least 1): the part
// of the scaling that every backend does in exact blocks.
int32_t WholeScale(const Box& box);

// A point in output pixels as a game pixel; points in the bars lie outside 0..799 x 0..599.
Point ToGamePixels(double outputX, double outputY, const Box& box);

}  // namespace platform
