// A finished picture: one palette index per pixel, rows from the top.
#pragma once

#include <cstdint>
#include <vector>

namespace art {

struct Indexed {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace art
