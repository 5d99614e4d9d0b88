// 8-bit pictures and the blits the game draws with, done by hand on the indices:
// every surface shares the platform palette, so a copy is a copy of indices.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture/rect.h"

namespace platform {

struct Surface {
  Surface(int32_t w, int32_t h, std::string picture = {})
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * h), name(std::move(picture)) {}
  int32_t width;
  int32_t height;
  std::vector<uint8_t> pixels;  // row-major palette indices
  std::string name;             // file name it was loaded from, for traces
  bool colourKeyed = false;     // index 0 is transparent in keyed copies

  uint8_t At(int32_t x, int32_t y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  uint8_t* Row(int32_t y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const uint8_t* Row(int32_t y) const {
    return pixels.data() + static_cast<std::size_t>(y) * width;
  }
};

using SurfaceRef = std::shared_ptr<Surface>;

// Fills the part of `area` that lies on the surface.
void FillRect(Surface& target, const Rect& area, uint8_t index);

// Opaque copy of `source` with its top left at (x, y), clipped to the target.
// A source rectangle that is empty, inverted or not inside the picture draws nothing.
void BlitFast(Surface& target, int32_t x, int32_t y, const Surface& picture, const Rect& source);

// Copy that skips index 0, stretching `source` onto `destination` nearest-neighbour.
// Rectangles that are empty or inverted, a source not inside the picture, or a
// destination not inside the target draw nothing.
void BlitKeyed(Surface& target, const Rect& destination, const Surface& picture,
               const Rect& source);

}  // namespace platform
