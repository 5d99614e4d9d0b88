#include "platform/palette.h"

namespace platform {
namespace {

std::array<Rgb, 256> BuildPalette() {
  std::array<Rgb, 256> p{};
  // 1..15: a grey ramp from near-black (outlines) to white.
  for (int i = 1; i < 16; ++i) {
    const auto v = static_cast<uint8_t>(i == 1 ? 20 : (i * 255) / 15);
    p[i] = {v, v, v};
  }
  // 16..255: a 6 x 8 x 5 colour cube; green gets the most steps, the eye's keenest.
  int n = 16;
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 8; ++g) {
      for (int b = 0; b < 5; ++b) {
        Rgb c{static_cast<uint8_t>(r * 255 / 5), static_cast<uint8_t>(g * 255 / 7),
              static_cast<uint8_t>(b * 255 / 4)};
        if (c == Rgb{}) c = {12, 12, 16};
        p[n++] = c;
      }
    }
  }
  return p;
}

}  // namespace

const std::array<Rgb, 256>& PlatformPalette() {
  static const std::array<Rgb, 256> palette = BuildPalette();
  return palette;
}

uint8_t NearestPaletteIndex(Rgb c) {
  if (c == Rgb{}) return 0;
  const auto& p = PlatformPalette();
  int best = 1;
  long bestDistance = -1;
  for (int i = 1; i < 256; ++i) {
    // Weighted by the eye's sensitivity to each channel.
    const long dr = long{c.r} - p[i].r;
    const long dg = long{c.g} - p[i].g;
    const long db = long{c.b} - p[i].b;
    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

}  // namespace platform
