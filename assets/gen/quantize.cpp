#include "quantize.h"

#include <unordered_map>

#include "platform/picture/palette.h"

namespace art {
namespace {

// Nearest opaque entry: pure black would be the transparent index, so it is nudged.
uint8_t NearestOpaque(platform::Rgb c) {
  if (c == platform::Rgb{}) c = {1, 1, 1};
  return platform::NearestPaletteIndex(c);
}

}  // namespace

Indexed Quantize(const Canvas& canvas, bool keyed) {
  Indexed out{canvas.Width(), canvas.Height(), {}};
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  std::unordered_map<uint32_t, uint8_t> cache;
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const uint32_t argb = canvas.Pixel(x, y);
      const uint32_t alpha = argb >> 24;
      uint8_t index = 0;
      if (!keyed || alpha >= 128) {
        auto found = cache.find(argb);
        if (found == cache.end()) {
          // Undo cairo's premultiplication; an opaque picture's uncovered pixels count as black.
          auto channel = [&](int shift) {
            const uint32_t v = (argb >> shift) & 0xFF;
            return static_cast<uint8_t>(alpha == 0 ? 0 : (v * 255 + alpha / 2) / alpha);
          };
          found = cache.emplace(argb, NearestOpaque({channel(16), channel(8), channel(0)})).first;
        }
        index = found->second;
      }
      out.pixels[static_cast<std::size_t>(y) * out.width + x] = index;
    }
  }
  return out;
}

}  // namespace art
