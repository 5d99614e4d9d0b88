// The one 256-colour palette that every picture of the game is shown through.
// Entry 0 is black and is the transparent colour of keyed pictures; no other
// entry is pure black, so opaque outlines use a near-black entry.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

const std::array<Rgb, 256>& PlatformPalette();

// Pure black maps to 0; every other colour to the nearest of entries 1 to 255.
uint8_t NearestPaletteIndex(Rgb colour);

}  // namespace platform
