#include "colours.h"

#include <array>

namespace art {

const Rgb* AllArtColours(int& count) {
  using namespace mat;
  static const auto all = [] {
    const Material materials[] = {kSkin,   kRed,      kDenim,  kOlive,  kDarkBrown, kSteel, kWood,
                                  kYellow, kTeal,     kGinger, kFur,    kTan,       kPink,  kBlue,
                                  kOrange, kGreen,    kGrass,  kLeaves, kHills,     kSand,  kWhite,
                                  kCream,  kSunburst, kTitle,  kPurple, kNavy,      kStone};
    std::array<Rgb, 2 * std::size(materials) + 6> out{};
    std::size_t n = 0;
    for (const Material& m : materials) {
      out[n++] = m.base;
      out[n++] = m.shade;
    }
    for (Rgb c :
         {ink::kOutline, ink::kWhite, ink::kGrey56, ink::kGrey104, ink::kGrey152, ink::kGrey200}) {
      out[n++] = c;
    }
    return out;
  }();
  count = static_cast<int>(all.size());
  return all.data();
}

}  // namespace art
