/*
 * Packs each palette entry's red, green and blue into one 32-bit pixel by the format's shifts.
 */
#include "platform/shared/palette_pixels.h"

#include "platform/picture/palette.h"

namespace platform {

std::array<uint32_t, 256> PalettePixels(const PixelFormat& format) {
  std::array<uint32_t, 256> pixels{};
  const auto& palette = PlatformPalette();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Widening before the shift keeps a shift of 24 out of int's sign bit.
    pixels[i] = uint32_t{palette[i].r} << format.redShift |
                uint32_t{palette[i].g} << format.greenShift |
                uint32_t{palette[i].b} << format.blueShift | format.alwaysSet;
  }
  return pixels;
}

std::array<uint32_t, 256> KeyedPalettePixels(const PixelFormat& format) {
  auto pixels = PalettePixels(format);
  // Cleared last, so the alwaysSet bits go too.
  pixels[0] = 0;
  return pixels;
}

}  // namespace platform
