#include "platform/palette.h"

#include <cstddef>

namespace platform {
namespace {

// The dark ink every outline of the art is drawn with; entry 1.
constexpr Rgb kOutline{36, 28, 44};

// One material of the art: its flat colour and its one shade (light falls from the
// upper left). The palette holds both, and each mixed half-way with the outline, so
// that the soft rim where a fill meets its outline keeps its hue.
struct Material {
  Rgb base;
  Rgb shade;
};

constexpr Material kMaterials[] = {
    {{248, 204, 164}, {222, 160, 122}},  // skin
    {{216, 64, 56}, {166, 42, 48}},      // red: the man's shirt, the boy's cap, roofs, exit button
    {{72, 110, 180}, {52, 80, 142}},     // denim: the man's overalls
    {{120, 136, 62}, {90, 102, 46}},     // olive: the man's cap
    {{104, 70, 48}, {76, 50, 36}},       // dark brown: boots, moustache, brows
    {{180, 190, 206}, {128, 140, 162}},  // steel: shovel blades
    {{216, 162, 100}, {174, 122, 70}},   // wood: handles, fence posts, signs
    {{252, 206, 66}, {226, 162, 42}},    // yellow: the boy's shirt
    {{66, 162, 152}, {44, 120, 116}},    // teal: the boy's shorts
    {{216, 112, 50}, {170, 80, 36}},     // ginger: the boy's hair
    {{252, 246, 232}, {220, 208, 190}},  // cream fur
    {{184, 118, 64}, {140, 86, 48}},     // tan fur patches
    {{242, 122, 142}, {202, 84, 108}},   // pink: tongues, cheeks
    {{76, 138, 228}, {52, 100, 186}},    // blue: the menu button, the win panel
    {{252, 180, 46}, {218, 138, 32}},    // orange: the pause button, stars
    {{98, 206, 86}, {66, 162, 60}},      // green: the start button
    {{118, 198, 74}, {88, 162, 58}},     // grass
    {{64, 142, 74}, {46, 108, 58}},      // leaves, dark grass
    {{152, 202, 182}, {126, 178, 162}},  // far hills
    {{224, 192, 130}, {194, 158, 102}},  // sand path
    {{255, 255, 255}, {214, 226, 244}},  // white: clouds, eyes, fence, paper
    {{250, 232, 192}, {224, 200, 152}},  // cream: walls, cards
    {{255, 226, 112}, {255, 202, 82}},   // sunburst rays
    {{246, 108, 42}, {206, 72, 32}},     // title orange
    {{152, 112, 202}, {114, 82, 162}},   // purple
    {{52, 66, 122}, {38, 48, 92}},       // navy: lettering, the lose panel
    {{150, 146, 140}, {108, 104, 100}},  // stone: rocks
};

constexpr Rgb Mix(Rgb a, Rgb b, int partsOfB, int parts) {
  return {static_cast<uint8_t>((a.r * (parts - partsOfB) + b.r * partsOfB + parts / 2) / parts),
          static_cast<uint8_t>((a.g * (parts - partsOfB) + b.g * partsOfB + parts / 2) / parts),
          static_cast<uint8_t>((a.b * (parts - partsOfB) + b.b * partsOfB + parts / 2) / parts)};
}

std::array<Rgb, 256> BuildPalette() {
  std::array<Rgb, 256> p{};
  std::size_t n = 1;
  auto add = [&](Rgb c) {
    for (std::size_t i = 1; i < n; ++i) {
      if (p[i] == c) return;
    }
    if (n < p.size()) p[n++] = c;
  };
  add(kOutline);
  // A grey ramp from dark grey to white.
  for (int v : {56, 80, 104, 128, 152, 176, 200, 222, 240, 255}) {
    add({static_cast<uint8_t>(v), static_cast<uint8_t>(v), static_cast<uint8_t>(v)});
  }
  for (const Material& m : kMaterials) {
    add(m.base);
    add(m.shade);
    add(Mix(m.base, kOutline, 1, 2));
    add(Mix(m.shade, kOutline, 1, 2));
  }
  // The sky, from the zenith down to the haze at the horizon.
  constexpr Rgb kZenith{92, 160, 232};
  constexpr Rgb kHorizon{200, 232, 250};
  for (int i = 0; i < 14; ++i) add(Mix(kZenith, kHorizon, i, 13));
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
