/*
 * Checks how palette colours are packed into 32-bit pixels: the three shifts of a PixelFormat
 * place red, green and blue, and alwaysSet gives the bits that are on in each entry. The keyed
 * table must match the plain one except at entry 0.
 */
#include "platform/shared/palette_pixels.h"

#include <gtest/gtest.h>

#include "platform/picture/palette.h"

using platform::PixelFormat;

TEST(PalettePixelsTest, EveryEntryLandsInTheBytesItsFormatNames) {
  // The third format sets no extra bits, so its top byte must stay 0.
  const PixelFormat formats[] = {{16, 8, 0, 0xFF000000u}, {0, 8, 16, 0xFF000000u}, {16, 8, 0, 0}};
  const auto& palette = platform::PlatformPalette();
  for (const auto& format : formats) {
    const auto pixels = platform::PalettePixels(format);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const uint32_t p = pixels[i];
      // Undoes the packing: after the shift the cast keeps eight bits, so 0xFF241C2C >> 16 gives a
      // red of 0x24.
      const platform::Rgb back{static_cast<uint8_t>(p >> format.redShift),
                               static_cast<uint8_t>(p >> format.greenShift),
                               static_cast<uint8_t>(p >> format.blueShift)};
      EXPECT_EQ(back, palette[i]) << "entry " << i << ", red at bit " << format.redShift;
      EXPECT_EQ(p & 0xFF000000u, format.alwaysSet == 0 ? 0u : 0xFF000000u) << "entry " << i;
    }
  }
  // The outline ink, entry 1, as the SDL icon's ARGB and the canvas's ABGR word.
  EXPECT_EQ(platform::PalettePixels({16, 8, 0, 0xFF000000u})[1], 0xFF241C2Cu);
  // Against the word above, red 0x24 and blue 0x2C have changed places, while green 0x1C stays at
  // bit 8.
  EXPECT_EQ(platform::PalettePixels({0, 8, 16, 0xFF000000u})[1], 0xFF2C1C24u);
}

TEST(PalettePixelsTest, OnlyTheKeyColourIsTransparentInAKeyedTable) {
  const PixelFormat argb{16, 8, 0, 0xFF000000u};
  const auto keyed = platform::KeyedPalettePixels(argb);
  const auto plain = platform::PalettePixels(argb);
  // Entry 0 is black, so the two tables differ there only in the top byte; the keyed one must
  // clear that as well.
  EXPECT_EQ(keyed[0], 0u);
  EXPECT_EQ(plain[0], 0xFF000000u);
  for (std::size_t i = 1; i < keyed.size(); ++i) EXPECT_EQ(keyed[i], plain[i]) << "entry " << i;
}
