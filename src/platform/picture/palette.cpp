#include "platform/picture/palette.h"

#include <cstddef>

namespace platform {
namespace {

std::array<Rgb, 256> BuildPalette() {
  std::array<Rgb, 256> p{};
  std::size_t n = 1;
  auto add = [&](Rgb c) {
    for (std::size_t i = 1; i < n; ++i) {
      if (p[i] == c) return;
    }
    if (n < p.size()) p[n++] = c;
  };
  add(ink::kOutline);
  for (uint8_t v : ink::kGreyLevels) add(ink::Grey(v));
  for (const Material& m : mat::kAll) {
    add(m.base);
    add(m.shade);
    add(Mix(m.base, ink::kOutline, 1, 2));
    add(Mix(m.shade, ink::kOutline, 1, 2));
  }
  for (int i = 0; i < kSkySteps; ++i) add(SkyStep(i));
  // Whatever is left: a coarse colour cube, for anything the materials do not cover.
  for (int r : {0, 85, 170, 255}) {
    for (int g : {0, 64, 128, 191, 255}) {
      for (int b : {0, 85, 170, 255}) {
        if (r + g + b == 0) continue;  // pure black is entry 0 alone
        add({static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)});
      }
    }
  }
  // Any entries still free are dark greys just above black, never black itself.
  for (int k = 8; n < p.size(); ++k) {
    add({static_cast<uint8_t>(k), static_cast<uint8_t>(k), static_cast<uint8_t>(k + 4)});
  }
  return p;
}

}  // namespace

const std::array<Rgb, 256>& PlatformPalette() {
  static const std::array<Rgb, 256> palette = BuildPalette();
  return palette;
}

bool IsOpaqueEntry(Rgb c) {
  const auto& p = PlatformPalette();
  for (int i = 1; i < 256; ++i) {
    if (p[i] == c) return true;
  }
  return false;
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
