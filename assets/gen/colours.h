// The art's colours. Each one is an entry of the platform palette, so flat fills
// come out exactly; a material is a flat colour with its one shade.
#pragma once

#include "platform/palette.h"

namespace art {

using platform::Rgb;

struct Material {
  Rgb base;
  Rgb shade;
};

namespace ink {
constexpr Rgb kOutline{36, 28, 44};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGrey56{56, 56, 56};
constexpr Rgb kGrey104{104, 104, 104};
constexpr Rgb kGrey152{152, 152, 152};
constexpr Rgb kGrey200{200, 200, 200};
constexpr Rgb kGrey222{222, 222, 222};
constexpr Rgb kGrey240{240, 240, 240};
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
}  // namespace mat

// The sky's ramp, step 0 (the zenith) to kSkySteps - 1 (the haze at the horizon).
constexpr int kSkySteps = 14;
constexpr Rgb SkyStep(int i) {
  constexpr Rgb z{92, 160, 232}, h{200, 232, 250};
  const int n = kSkySteps - 1;
  return {static_cast<uint8_t>((z.r * (n - i) + h.r * i + n / 2) / n),
          static_cast<uint8_t>((z.g * (n - i) + h.g * i + n / 2) / n),
          static_cast<uint8_t>((z.b * (n - i) + h.b * i + n / 2) / n)};
}

// Every colour above, for checking that the palette still holds them all.
const Rgb* AllArtColours(int& count);

}  // namespace art
