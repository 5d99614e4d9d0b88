// The one 256-colour palette that every picture of the game is shown through, and
// the named colours it is built from; the art draws with these same names.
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

// One material of the art: its flat colour and its one shade (light falls from the
// upper left). The palette holds both, and each mixed half-way with the outline, so
// that the soft rim where a fill meets its outline keeps its hue.
struct Material {
  Rgb base;
  Rgb shade;
};

// `partsOfB` of `parts` of b, the rest a, rounded to the nearest.
constexpr Rgb Mix(Rgb a, Rgb b, int partsOfB, int parts) {
  return {static_cast<uint8_t>((a.r * (parts - partsOfB) + b.r * partsOfB + parts / 2) / parts),
          static_cast<uint8_t>((a.g * (parts - partsOfB) + b.g * partsOfB + parts / 2) / parts),
          static_cast<uint8_t>((a.b * (parts - partsOfB) + b.b * partsOfB + parts / 2) / parts)};
}

namespace ink {
// The dark ink every outline is drawn with; entry 1.
constexpr Rgb kOutline{36, 28, 44};
// A grey ramp from dark grey to white.
constexpr uint8_t kGreyLevels[] = {56, 80, 104, 128, 152, 176, 200, 222, 240, 255};
constexpr Rgb Grey(uint8_t v) {
  return {v, v, v};
}
constexpr Rgb kWhite = Grey(255);
constexpr Rgb kGrey56 = Grey(56);
constexpr Rgb kGrey104 = Grey(104);
constexpr Rgb kGrey152 = Grey(152);
constexpr Rgb kGrey200 = Grey(200);
constexpr Rgb kGrey222 = Grey(222);
constexpr Rgb kGrey240 = Grey(240);
}  // namespace ink

namespace mat {
constexpr Material kSkin{{248, 204, 164}, {222, 160, 122}};
constexpr Material kRed{{216, 64, 56}, {166, 42, 48}};
constexpr Material kDenim{{72, 110, 180}, {52, 80, 142}};
constexpr Material kOlive{{120, 136, 62}, {90, 102, 46}};
constexpr Material kDarkBrown{{104, 70, 48}, {76, 50, 36}};
constexpr Material kSteel{{180, 190, 206}, {128, 140, 162}};
constexpr Material kWood{{216, 162, 100}, {174, 122, 70}};
constexpr Material kYellow{{252, 206, 66}, {226, 162, 42}};
constexpr Material kTeal{{66, 162, 152}, {44, 120, 116}};
constexpr Material kGinger{{216, 112, 50}, {170, 80, 36}};
constexpr Material kFur{{252, 246, 232}, {220, 208, 190}};
// Cream fur in shadow, one step darker than kFur: a dog's far legs.
constexpr Material kShadowedFur{{220, 208, 190}, {196, 184, 168}};
constexpr Material kTan{{184, 118, 64}, {140, 86, 48}};
constexpr Material kPink{{242, 122, 142}, {202, 84, 108}};
constexpr Material kBlue{{76, 138, 228}, {52, 100, 186}};
constexpr Material kOrange{{252, 180, 46}, {218, 138, 32}};
constexpr Material kGreen{{98, 206, 86}, {66, 162, 60}};
constexpr Material kGrass{{118, 198, 74}, {88, 162, 58}};
constexpr Material kLeaves{{64, 142, 74}, {46, 108, 58}};
constexpr Material kHills{{152, 202, 182}, {126, 178, 162}};
constexpr Material kSand{{224, 192, 130}, {194, 158, 102}};
constexpr Material kWhite{{255, 255, 255}, {214, 226, 244}};
constexpr Material kCream{{250, 232, 192}, {224, 200, 152}};
constexpr Material kSunburst{{255, 226, 112}, {255, 202, 82}};
constexpr Material kTitle{{246, 108, 42}, {206, 72, 32}};
constexpr Material kPurple{{152, 112, 202}, {114, 82, 162}};
constexpr Material kNavy{{52, 66, 122}, {38, 48, 92}};
constexpr Material kStone{{150, 146, 140}, {108, 104, 100}};

// Every material, in the palette's order. One left out here is not in the palette,
// and the art generator refuses to draw with it.
constexpr Material kAll[] = {kSkin,   kRed,    kDenim,    kOlive, kDarkBrown,   kSteel, kWood,
                             kYellow, kTeal,   kGinger,   kFur,   kShadowedFur, kTan,   kPink,
                             kBlue,   kOrange, kGreen,    kGrass, kLeaves,      kHills, kSand,
                             kWhite,  kCream,  kSunburst, kTitle, kPurple,      kNavy,  kStone};
}  // namespace mat

// The sky's ramp, step 0 (the zenith) to kSkySteps - 1 (the haze at the horizon).
constexpr int kSkySteps = 14;
constexpr Rgb SkyStep(int i) {
  return Mix({92, 160, 232}, {200, 232, 250}, i, kSkySteps - 1);
}

const std::array<Rgb, 256>& PlatformPalette();

// Pure black maps to 0; every other colour to the nearest of entries 1 to 255.
uint8_t NearestPaletteIndex(Rgb colour);

// Whether `colour` is exactly one of the opaque entries 1 to 255.
bool IsOpaqueEntry(Rgb colour);

}  // namespace platform
