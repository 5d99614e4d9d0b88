// The platform palette's nearest entry to any colour, as NearestPaletteIndex
// finds it, fast enough for a photograph: the colour cube is cut into cells,
// and each cell keeps only the entries that can be nearest to a colour in it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/picture/palette.h"

namespace platform {

class NearestColourFinder {
 public:
  NearestColourFinder();
  // The same index NearestPaletteIndex gives `colour`.
  uint8_t Find(Rgb colour) const;

 private:
  static constexpr int kCellShift = 3;  // 8 levels of each channel to a cell
  static constexpr int kCellsPerSide = 256 >> kCellShift;
  std::vector<uint32_t> cellStart_;  // kCellsPerSide^3 + 1 offsets into candidates_
  std::vector<uint8_t> candidates_;  // palette entries, in increasing order in each cell
};

// The one finder, built on first use.
const NearestColourFinder& PaletteFinder();

}  // namespace platform
