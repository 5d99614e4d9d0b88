#pragma once

#include <cstdint>

namespace platform {

// Right and bottom lie one past the last pixel.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
  int32_t x = 0;
  int32_t y = 0;
};

}  // namespace platform
