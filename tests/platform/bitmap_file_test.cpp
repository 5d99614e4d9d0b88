/*
 * Checks loading a BMP file from disk into a surface of palette indices. Each test writes a small
 * picture into a temporary folder, loads it at a requested size and compares single pixels, or
 * expects an error that names the path. The folder belongs to the fixture and is deleted after
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/bitmap_file.h"
#include "platform/palette.h"
#include "platform/runtime_error.h"
#include "support/fixture_data.h"

namespace {

// Every test gets a new fixture object, and so its own call to `MakeTempFolder`; `TearDown`
// removes the folder with whatever the test wrote there.
class BitmapFileTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string folder = test_support::MakeTempFolder("bitmaps");
};

}  // namespace

TEST_F(BitmapFileTest, EightBitFileInThePlatformPaletteKeepsItsIndices) {
  const std::string path = folder + "/rows.bmp";
  test_support::WriteBmp8(path, 7, 3,
                          [](int32_t x, int32_t y) { return static_cast<uint8_t>(x + 10 * y); });
  const auto s = platform::LoadBitmapFile(path, 7, 3);
  EXPECT_EQ(s->name, "rows.bmp");
  EXPECT_EQ(s->At(0, 0), 0);
  EXPECT_EQ(s->At(6, 0), 6);
  // Column 3 of row 2 was written as 3 + 10 * 2 = 23, so a flipped or shifted row would show up
  // here.
  EXPECT_EQ(s->At(3, 2), 23);
}

TEST_F(BitmapFileTest, TrueColourFileIsMappedOntoThePalette) {
  const std::string path = folder + "/colours.bmp";
  const uint32_t colours[] = {0x000000, 0x010101, 0xFFFFFF, 0xFF0000, 0x33AA55};
  test_support::WriteBmp24(path, 5, 1, [&](int32_t x, int32_t) { return colours[x]; });
  const auto s = platform::LoadBitmapFile(path, 5, 1);
  const auto& palette = platform::PlatformPalette();
  EXPECT_EQ(s->At(0, 0), 0) << "pure black is the transparent index";
  // Index 0 is reserved for transparency, so 0x010101 must go to some other entry even though
  // black is so close.
  EXPECT_NE(s->At(1, 0), 0) << "near-black must stay opaque";
  for (int x = 2; x < 5; ++x) {
    // Each cast keeps the low eight bits: 0x33AA55 splits into 0x33, 0xAA and 0x55.
    const platform::Rgb want{static_cast<uint8_t>(colours[x] >> 16),
                             static_cast<uint8_t>(colours[x] >> 8),
                             static_cast<uint8_t>(colours[x])};
    EXPECT_EQ(s->At(x, 0), platform::NearestPaletteIndex(want));
    EXPECT_NE(s->At(x, 0), 0);
  }
  EXPECT_EQ(palette[s->At(2, 0)], (platform::Rgb{255, 255, 255}));
}

TEST_F(BitmapFileTest, FileOfAnotherSizeIsScaledToTheSizeAsked) {
  const std::string path = folder + "/small.bmp";
  test_support::WriteBmp8(path, 2, 2,
                          [](int32_t x, int32_t y) { return static_cast<uint8_t>(1 + x + 2 * y); });
  // The four source pixels are 1, 2 over 3, 4. After scaling to 4 by 6 each must still sit in its
  // own corner.
  const auto s = platform::LoadBitmapFile(path, 4, 6);
  ASSERT_EQ(s->width, 4);
  ASSERT_EQ(s->height, 6);
  EXPECT_EQ(s->At(0, 0), 1);
  EXPECT_EQ(s->At(3, 0), 2);
  EXPECT_EQ(s->At(0, 5), 3);
  EXPECT_EQ(s->At(3, 5), 4);
}

TEST_F(BitmapFileTest, MissingOrBrokenFileRaisesNamingThePath) {
  const std::string broken = folder + "/broken.bmp";
  std::FILE* f = std::fopen(broken.c_str(), "wb");
  std::fputs("not a bitmap", f);
  std::fclose(f);
  for (const std::string& path : {folder + "/absent.bmp", broken}) {
    try {
      platform::LoadBitmapFile(path, 10, 10);
      // Reached only if the load did not throw, which would otherwise let the test pass unnoticed.
      ADD_FAILURE() << path << " loaded";
    } catch (const platform::RuntimeError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}
