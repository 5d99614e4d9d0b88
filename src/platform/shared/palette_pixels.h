// The game's palette as 32-bit pixels of a backend's screen, built once for every
// backend: each one only says where its screen keeps the red, green and blue bytes.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct PixelFormat {
  int redShift = 16;
  int greenShift = 8;
  int blueShift = 0;
  uint32_t alwaysSet = 0;  // bits every pixel carries, such as an opaque alpha
};

// Entry i of the palette as a pixel of `format`.
std::array<uint32_t, 256> PalettePixels(const PixelFormat& format);

// The same, but entry 0 (the key colour of keyed pictures) is 0: fully transparent
// where the format has an alpha channel.
std::array<uint32_t, 256> KeyedPalettePixels(const PixelFormat& format);

}  // namespace platform
