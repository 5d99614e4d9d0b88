#include "platform/picture/nearest_colour.h"

#include <algorithm>

namespace platform {
namespace {

// The eye's weights, as NearestPaletteIndex measures colour distance.
constexpr long kWeights[3] = {3, 4, 2};

long Distance(Rgb a, Rgb b) {
  const long dr = long{a.r} - b.r, dg = long{a.g} - b.g, db = long{a.b} - b.b;
  return kWeights[0] * dr * dr + kWeights[1] * dg * dg + kWeights[2] * db * db;
}

// The least and the greatest distance from `entry` to a channel range [low, high].
void ChannelSpan(long entry, long low, long high, long weight, long& least, long& most) {
  const long nearest = std::clamp(entry, low, high);
  const long farthest = entry - low > high - entry ? low : high;
  least += weight * (entry - nearest) * (entry - nearest);
  most += weight * (entry - farthest) * (entry - farthest);
}

}  // namespace

NearestColourFinder::NearestColourFinder() {
  const auto& palette = PlatformPalette();
  const int cells = kCellsPerSide * kCellsPerSide * kCellsPerSide;
  cellStart_.reserve(static_cast<std::size_t>(cells) + 1);
  const long width = (1 << kCellShift) - 1;
  long least[256], most[256];
  for (int cell = 0; cell < cells; ++cell) {
    const long low[3] = {long{cell / (kCellsPerSide * kCellsPerSide)} << kCellShift,
                         long{cell / kCellsPerSide % kCellsPerSide} << kCellShift,
                         long{cell % kCellsPerSide} << kCellShift};
    long bound = -1;  // no colour of the cell is farther than this from its nearest entry
    for (int i = 1; i < 256; ++i) {
      const Rgb& p = palette[i];
      least[i] = most[i] = 0;
      ChannelSpan(p.r, low[0], low[0] + width, kWeights[0], least[i], most[i]);
      ChannelSpan(p.g, low[1], low[1] + width, kWeights[1], least[i], most[i]);
      ChannelSpan(p.b, low[2], low[2] + width, kWeights[2], least[i], most[i]);
      if (bound < 0 || most[i] < bound) bound = most[i];
    }
    cellStart_.push_back(static_cast<uint32_t>(candidates_.size()));
    for (int i = 1; i < 256; ++i) {
      if (least[i] <= bound) candidates_.push_back(static_cast<uint8_t>(i));
    }
  }
  cellStart_.push_back(static_cast<uint32_t>(candidates_.size()));
}

uint8_t NearestColourFinder::Find(Rgb colour) const {
  if (colour == Rgb{}) return 0;
  const auto& palette = PlatformPalette();
  const int cell =
      ((colour.r >> kCellShift) * kCellsPerSide + (colour.g >> kCellShift)) * kCellsPerSide +
      (colour.b >> kCellShift);
  uint8_t best = 1;
  long bestDistance = -1;
  // Candidates come in increasing order, so a tie goes to the lower entry, as it does
  // in the search of every entry.
  for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
    const long d = Distance(colour, palette[candidates_[k]]);
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = candidates_[k];
    }
  }
  return best;
}

const NearestColourFinder& PaletteFinder() {
  static const NearestColourFinder finder;
  return finder;
}

}  // namespace platform
