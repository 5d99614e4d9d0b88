/*
 * Turns BMP bytes into palette indices, top row first, and checks that bad input is refused with a
 * message giving the file and the reason. The BitmapFileTest cases write real files into a
 * temporary folder and load them through LoadBitmapFile at a requested size. The BitmapDecode
 * cases build a file in memory with Bmp, often spoil one header field, and pass it to DecodeBitmap
 * through Decode. Two tests join these routes: the loaded pixels must equal the decoded ones put
 * through ScaledSurface. Expected indices for mapped colours come from NearestPaletteIndex, which
 * the NearestColour test compares with PaletteFinder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/byte_fixture.h"
#include "platform/formats/bitmap_reader.h"
#include "platform/picture/nearest_colour.h"
#include "platform/picture/palette.h"
#include "platform/runtime/runtime_error.h"
#include "support/fixture_data.h"

namespace {

// GoogleTest builds a new fixture object for each test, so MakeTempFolder runs again every time.
// TearDown also runs after a failed ASSERT, so the files go either way.
class BitmapFileTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string folder = test_support::MakeTempFolder("bitmaps");
};

}  // namespace

// The value x + 10 * y tells columns from rows, so a flipped or shifted picture shows: pixel (3,
// 2) holds 3 + 20 = 23, but would hold 3 if the rows came out upside down. A width of 7 also
// leaves a padding byte on each stored row.
TEST_F(BitmapFileTest, EightBitFileInThePlatformPaletteKeepsItsIndices) {
  const std::string path = folder + "/rows.bmp";
  test_support::WriteBmp8(path, 7, 3,
                          [](int32_t x, int32_t y) { return static_cast<uint8_t>(x + 10 * y); });
  const auto s = platform::LoadBitmapFile(path, 7, 3);
  EXPECT_EQ(s->name, "rows.bmp");
  EXPECT_EQ(s->At(0, 0), 0);
  EXPECT_EQ(s->At(6, 0), 6);
  EXPECT_EQ(s->At(3, 2), 23);
}

// Index 0 means transparent, so only pure black may land there. 0x010101 is the hard case: it lies
// one step from black, yet must get another index or dark parts of a picture would turn into
// holes.
TEST_F(BitmapFileTest, TrueColourFileIsMappedOntoThePalette) {
  const std::string path = folder + "/colours.bmp";
  const uint32_t colours[] = {0x000000, 0x010101, 0xFFFFFF, 0xFF0000, 0x33AA55};
  test_support::WriteBmp24(path, 5, 1, [&](int32_t x, int32_t) { return colours[x]; });
  const auto s = platform::LoadBitmapFile(path, 5, 1);
  const auto& palette = platform::PlatformPalette();
  EXPECT_EQ(s->At(0, 0), 0) << "pure black is the transparent index";
  EXPECT_NE(s->At(1, 0), 0) << "near-black must stay opaque";
  for (int x = 2; x < 5; ++x) {
    // Colours are written as 0xRRGGBB and the casts keep the low byte, so 0x33AA55 splits into
    // 0x33, 0xAA and 0x55.
    const platform::Rgb want{static_cast<uint8_t>(colours[x] >> 16),
                             static_cast<uint8_t>(colours[x] >> 8),
                             static_cast<uint8_t>(colours[x])};
    EXPECT_EQ(s->At(x, 0), platform::NearestPaletteIndex(want));
    EXPECT_NE(s->At(x, 0), 0);
  }
  // The palette holds white itself, so the match has to be exact here, not just the nearest.
  EXPECT_EQ(palette[s->At(2, 0)], (platform::Rgb{255, 255, 255}));
}

// The four source pixels are 1, 2 over 3, 4. Scaling to 4x6 doubles the width and triples the
// height, so each corner of the result must still show the matching source corner.
TEST_F(BitmapFileTest, FileOfAnotherSizeIsScaledToTheSizeAsked) {
  const std::string path = folder + "/small.bmp";
  test_support::WriteBmp8(path, 2, 2,
                          [](int32_t x, int32_t y) { return static_cast<uint8_t>(1 + x + 2 * y); });
  const auto s = platform::LoadBitmapFile(path, 4, 6);
  ASSERT_EQ(s->width, 4);
  ASSERT_EQ(s->height, 6);
  EXPECT_EQ(s->At(0, 0), 1);
  EXPECT_EQ(s->At(3, 0), 2);
  EXPECT_EQ(s->At(0, 5), 3);
  EXPECT_EQ(s->At(3, 5), 4);
}

// Both ways to fail, a file that cannot be opened and one that is no BMP, must raise RuntimeError
// with the full path in its text, as the path is what tells the player which file to look at.
TEST_F(BitmapFileTest, MissingOrBrokenFileRaisesNamingThePath) {
  const std::string broken = folder + "/broken.bmp";
  std::FILE* f = std::fopen(broken.c_str(), "wb");
  std::fputs("not a bitmap", f);
  std::fclose(f);
  for (const std::string& path : {folder + "/absent.bmp", broken}) {
    try {
      platform::LoadBitmapFile(path, 10, 10);
      ADD_FAILURE() << path << " loaded";
    } catch (const platform::RuntimeError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

namespace {

using platform::Rgb;
using test_support::Bytes;

// The header fields a test varies. Compression takes the BMP format's own codes: 0 for plain rows,
// 1 for 8-bit runs, 2 for 4-bit runs, 3 for bit masks. An empty palette is written as a count of
// 0.
struct BmpLayout {
  int32_t width;
  int32_t height;  // negative: top-down
  uint32_t bits;
  uint32_t compression = 0;
  std::vector<Rgb> palette = {};
  std::vector<uint32_t> masks = {};  // written after a bare 40-byte header
};

// A BMP file of the given layout whose pixel data is `pixels`, as stored.
Bytes Bmp(const BmpLayout& l, const std::vector<uint8_t>& pixels) {
  // The pixels follow a 14-byte file header, the 40-byte picture header, and four bytes for each
  // mask and palette entry. With 256 colours and no masks that gives 14 + 40 + 1024 = 1078.
  const uint32_t offset = 14 + 40 + 4 * static_cast<uint32_t>(l.masks.size() + l.palette.size());
  Bytes b;
  b.Tag("BM").U32(offset + static_cast<uint32_t>(pixels.size())).U32(0).U32(offset);
  // The casts keep the bit pattern of a negative side, so a height of -2 is stored as 0xFFFFFFFE
  // and reads back as -2.
  b.U32(40).U32(static_cast<uint32_t>(l.width)).U32(static_cast<uint32_t>(l.height));
  b.U16(1).U16(l.bits).U32(l.compression).U32(static_cast<uint32_t>(pixels.size()));
  b.U32(2835).U32(2835).U32(static_cast<uint32_t>(l.palette.size())).U32(0);
  for (uint32_t m : l.masks) b.U32(m);
  // Palette entries are stored blue first, with a fourth byte that stays 0.
  for (const Rgb& c : l.palette) b.U8(c.b).U8(c.g).U8(c.r).U8(0);
  // The pixels go in exactly as given: row padding is up to the caller, and nothing compares their
  // number with the layout, which lets a test supply too few.
  b.data.insert(b.data.end(), pixels.begin(), pixels.end());
  return b;
}

// The first `count` colours of the platform palette, which must have at least that many. A file
// carrying them unchanged is expected to keep its indices.
std::vector<Rgb> PlatformColours(std::size_t count) {
  const auto& p = platform::PlatformPalette();
  return {p.begin(), p.begin() + static_cast<std::ptrdiff_t>(count)};
}

platform::BitmapPixels Decode(const Bytes& file) {
  return platform::DecodeBitmap(file.data, "pic.bmp");
}

}  // namespace

// A positive height stores the bottom row first, a negative one the top row first. Both must
// decode to 1 to 6 in reading order, without the padding, and the height reported for -2 is 2.
TEST(BitmapDecode, TopDownAndBottomUpRowsGiveTheSamePicture) {
  // Three pixels a row, padded to four bytes.
  const std::vector<uint8_t> bottomUp = {4, 5, 6, 0, 1, 2, 3, 0};
  const std::vector<uint8_t> topDown = {1, 2, 3, 0, 4, 5, 6, 0};
  const auto a = Decode(Bmp({3, 2, 8, 0, PlatformColours(256)}, bottomUp));
  const auto b = Decode(Bmp({3, -2, 8, 0, PlatformColours(256)}, topDown));
  const std::vector<uint8_t> want = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(a.width, 3);
  EXPECT_EQ(a.height, 2);
  EXPECT_EQ(a.indices, want);
  EXPECT_EQ(b.height, 2);
  EXPECT_EQ(b.indices, want);
}

// The leftmost pixel sits in the highest bits. 0x9F gives 9 then 15, and 0x30 gives 3 with its low
// half unused. Rows are padded to four bytes at these depths too.
TEST(BitmapDecode, OneAndFourBitPixelsInThePlatformPaletteKeepTheirIndices) {
  // Nine 1-bit pixels cross a byte: 1011 0010 1 (then padding).
  const auto mono = Decode(Bmp({9, 1, 1, 0, PlatformColours(2)}, {0xB2, 0x80, 0, 0}));
  EXPECT_EQ(mono.indices, (std::vector<uint8_t>{1, 0, 1, 1, 0, 0, 1, 0, 1}));
  const auto nibbles = Decode(Bmp({3, 1, 4, 0, PlatformColours(16)}, {0x9F, 0x30, 0, 0}));
  EXPECT_EQ(nibbles.indices, (std::vector<uint8_t>{9, 15, 3}));
}

TEST(BitmapDecode, APaletteThatDiffersInOneEntryIsMappedColourByColour) {
  std::vector<Rgb> palette = PlatformColours(256);
  const Rgb red{255, 0, 0};
  const uint8_t redIndex = platform::NearestPaletteIndex(red);
  // If red mapped to 7, the check on pixel 1 would pass even when the stored index was simply
  // kept, so the test would prove nothing.
  ASSERT_NE(redIndex, 7) << "pick an entry the red does not map to";
  palette[7] = red;
  const auto picture = Decode(Bmp({3, 1, 8, 0, palette}, {0, 7, 9, 0}));
  EXPECT_EQ(picture.indices[0], 0) << "black stays the transparent index";
  EXPECT_EQ(picture.indices[1], redIndex);
  // One changed entry sends the whole picture through the colour mapping, so the expected index is
  // looked up from the colour and not written as 9.
  EXPECT_EQ(picture.indices[2], platform::NearestPaletteIndex(palette[9]));
}

// Samples are little-endian: red in 5-5-5 is 0x7C00, stored as 0x00, 0x7C, and in 5-6-5 it is
// 0xF800. Without masks, 24 and 32 bits store blue first. The 9 in each 32-bit pixel is the unused
// fourth byte and must not affect the colour. In the last case the masks put red in the first
// byte, so red is stored as 255, 0, 0.
TEST(BitmapDecode, DirectColourDepthsAreMappedOntoThePalette) {
  // Each row: black, red, white.
  struct Case {
    const char* what;
    BmpLayout layout;
    std::vector<uint8_t> pixels;
  };
  const Case cases[] = {
      {"16-bit 5-5-5", {3, 1, 16}, {0, 0, 0x00, 0x7C, 0xFF, 0x7F, 0, 0}},
      {"16-bit masks 5-6-5",
       {3, 1, 16, 3, {}, {0xF800, 0x07E0, 0x001F}},
       {0, 0, 0x00, 0xF8, 0xFF, 0xFF, 0, 0}},
      {"24-bit", {3, 1, 24}, {0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0}},
      {"32-bit", {3, 1, 32}, {0, 0, 0, 9, 0, 0, 255, 9, 255, 255, 255, 9}},
      {"32-bit masks in RGBA order",
       {3, 1, 32, 3, {}, {0x000000FF, 0x0000FF00, 0x00FF0000}},
       {0, 0, 0, 9, 255, 0, 0, 9, 255, 255, 255, 9}},
  };
  const std::vector<uint8_t> want = {0, platform::NearestPaletteIndex({255, 0, 0}),
                                     platform::NearestPaletteIndex({255, 255, 255})};
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(Bmp(c.layout, c.pixels)).indices, want) << c.what;
  }
}

TEST(BitmapDecode, BadFilesAreRefusedWithTheReason) {
  // Each spoiled case starts from this valid file of 1078 + 8 = 1086 bytes, so only the changed
  // field can cause the refusal. The offsets patched below are 10 for the start of the pixels, 14
  // for the header size, 18 and 22 for width and height, 28 for the bits per pixel and 30 for the
  // compression.
  const Bytes good = Bmp({3, 2, 8, 0, PlatformColours(256)}, std::vector<uint8_t>(8, 1));
  struct Case {
    const char* what;
    Bytes file;
    std::string reason;
  };
  // The order of the decoder's checks shows in the reasons. A file cut inside its palette is
  // reported as short of pixels, and huge sides are refused as too large before the lack of pixels
  // is noticed. 8192x4096 passes the limit on each side but has 33,554,432 pixels, twice the total
  // allowed. A height of 0x80000000 has no positive 32-bit signed counterpart, so its size must be
  // worked out in a wider or unsigned type.
  const Case cases[] = {
      {"empty", Bytes{}, "empty file"},
      {"random", Bytes{}.Tag("GIF89a").Fill(100, 0x5A), "not a BMP picture"},
      {"only the signature", good.Cut(10), "truncated: the file holds 10 bytes"},
      {"huge sides in a small file", Bytes(good).Put32At(18, 65536).Put32At(22, 65536),
       "too large: 65536x65536"},
      {"too many pixels", Bytes(good).Put32At(18, 8192).Put32At(22, 4096),
       "too large: 8192x4096; a picture may have at most 16384 pixels a side and 16,777,216 "
       "pixels"},
      {"most negative height", Bytes(good).Put32At(22, 0x80000000u), "too large: 3x2147483648"},
      {"zero width", Bytes(good).Put32At(18, 0), "bad size: 0x2"},
      {"negative width", Bytes(good).Put32At(18, static_cast<uint32_t>(-3)), "bad size: -3x2"},
      {"zero height", Bytes(good).Put32At(22, 0), "bad size: 3x0"},
      {"pixels past the end", good.Cut(good.data.size() - 3),
       "truncated: the header promises 8 bytes of pixels, the file holds 5"},
      {"pixel offset past the end", Bytes(good).Put32At(10, 0xFFFFFFF0u),
       "truncated: the header promises 8 bytes of pixels, the file holds 0"},
      {"cut in the palette", good.Cut(14 + 40 + 100), "truncated: the header promises 8 bytes"},
      {"huge header size", Bytes(good).Put32At(14, 0xFFFFFFF0u),
       "unsupported: a picture header of 4294967280 bytes; save it as an uncompressed 8- or "
       "24-bit BMP"},
      {"header past the end", Bytes(good).Put32At(14, 4000), "truncated: the header promises"},
      {"odd header size", Bytes(good).Put32At(14, 20), "unsupported: a picture header of 20 bytes"},
      {"seven bits", Bytes(good).Put16At(28, 7),
       "unsupported: 7 bits per pixel; save it as an uncompressed 8- or 24-bit BMP"},
      {"run-length at 4 bits a pixel", Bytes(good).Put32At(30, 1).Put16At(28, 4),
       "unsupported: run-length compression with 4 bits per pixel"},
      {"JPEG inside", Bytes(good).Put16At(28, 0).Put32At(30, 4),
       "unsupported: a JPEG inside a BMP; save it as an uncompressed 8- or 24-bit BMP"},
      {"PNG inside", Bytes(good).Put16At(28, 0).Put32At(30, 5), "unsupported: a PNG inside a BMP"},
      {"an unknown compression", Bytes(good).Put32At(30, 9), "unsupported: compression 9; save"},
      {"masks on 8 bits", Bytes(good).Put32At(30, 3), "unsupported: bit masks with 8 bits"},
  };
  for (const Case& c : cases) {
    const std::string message = test_support::RefusalOf([&] { Decode(c.file); });
    // Searching backwards from position 0 can match only at the very start, so this asks that the
    // message begin with the file's name.
    EXPECT_EQ(message.rfind("pic.bmp: ", 0), 0u) << c.what << ": " << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
  }
}

TEST(BitmapDecode, PaletteCutShortIsRefused) {
  // The palette is read before the pixels: a file holding pixels but half a palette.
  Bytes file = Bmp({3, 2, 8, 0, PlatformColours(256)}, std::vector<uint8_t>(8, 1));
  file.Put32At(10, 14 + 40);  // pixels right after the header, inside the palette
  // 512 bytes of palette at four bytes a colour leave 128 entries. The 8 pixel bytes, now read
  // from offset 54, are still within the file, so the pixel check passes and the palette check is
  // the one that refuses.
  file = file.Cut(14 + 40 + 512);
  EXPECT_NE(test_support::RefusalOf([&] {
              Decode(file);
            }).find("truncated: the header promises a palette of 256 colours, the file holds 128"),
            std::string::npos);
}

// Both searches must agree on the index itself, not merely on an equally near colour, so they have
// to settle ties the same way. The uneven steps sample the colour cube without trying all 16
// million colours.
TEST(NearestColour, TheCellSearchFindsWhatTheWholeSearchFinds) {
  const auto& finder = platform::PaletteFinder();
  for (int r = 0; r < 256; r += 5) {
    for (int g = 0; g < 256; g += 3) {
      for (int b = 0; b < 256; b += 7) {
        const Rgb c{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
        ASSERT_EQ(finder.Find(c), platform::NearestPaletteIndex(c)) << r << "," << g << "," << b;
      }
    }
  }
  // Every entry and its neighbours, where ties between entries are met.
  for (const Rgb& p : platform::PlatformPalette()) {
    for (int d = -2; d <= 2; ++d) {
      // The sum is an int, so clamping comes before the cast: 255 + 2 stays 255 and does not wrap
      // round to 1. Red and blue move together while green stays put.
      const auto near = [&](uint8_t v) { return static_cast<uint8_t>(std::clamp(v + d, 0, 255)); };
      const Rgb c{near(p.r), p.g, near(p.b)};
      ASSERT_EQ(finder.Find(c), platform::NearestPaletteIndex(c));
    }
  }
}

// The noise is computed from the position, so it is the same on every run, and it makes a wrongly
// picked source pixel likely to show. The sizes cover narrower and taller, wider and flatter,
// unchanged, and a single pixel.
TEST_F(BitmapFileTest, LoadingAtAnotherSizeGivesTheScaledDecodedPicture) {
  const std::string path = folder + "/noise.bmp";
  test_support::WriteBmp24(path, 37, 23, [](int32_t x, int32_t y) {
    return static_cast<uint32_t>((x * 2654435761u) ^ (y * 40503u * 977u)) & 0xFFFFFF;
  });
  std::FILE* f = std::fopen(path.c_str(), "rb");
  // The buffer must hold the whole file, as there is just one read: 23 rows of 37 * 3 = 111 bytes,
  // padded to 112, come to 2576 plus the headers. It is then trimmed to the bytes read.
  std::vector<uint8_t> bytes(1 << 16);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  std::fclose(f);
  const auto decoded = platform::DecodeBitmap(bytes, "noise.bmp");
  for (const auto& [w, h] : {std::pair{10, 50}, {80, 5}, {37, 23}, {1, 1}}) {
    const auto loaded = platform::LoadBitmapFile(path, w, h);
    const auto scaled = platform::ScaledSurface(decoded, w, h, "noise.bmp");
    EXPECT_EQ(loaded->pixels, scaled->pixels) << w << "x" << h;
  }
}

TEST(BitmapDecode, RunLengthPicturesAreDecodedRunByRun) {
  // 8 bits, 6x3, bottom row first: a run of three 7s then an absolute run of
  // 1, 2, 4 (padded); end of the row; a jump of 2 right and 1 up; a run of two
  // 9s; end of the picture. What no run reaches is entry 0.
  const std::vector<uint8_t> rle8 = {3, 7, 0, 3, 1, 2, 4, 0,  //
                                     0, 0, 0, 2, 2, 1, 2, 9, 0, 1};
  // After the first row ends, the position is column 0 of the middle row. The jump of 2 right and
  // 1 up leads to column 2 of the top row, so the 9s land in columns 2 and 3 there and the middle
  // row stays 0.
  const auto eight = Decode(Bmp({6, 3, 8, 1, PlatformColours(256)}, rle8));
  EXPECT_EQ(eight.indices, (std::vector<uint8_t>{0, 0, 9, 9, 0, 0,  //
                                                 0, 0, 0, 0, 0, 0,  //
                                                 7, 7, 7, 1, 2, 4}));
  // 4 bits, 5x2: a run of seven alternating 3 and 10, two of them past the row's
  // end (as ImageMagick writes the row's padding); end of row; an absolute run of
  // three (two bytes); end of row; no end mark.
  const std::vector<uint8_t> rle4 = {7, 0x3A, 0, 0, 0, 3, 0x12, 0x30, 0, 0};
  // The closing end of row moves past the top of the picture, which is accepted because no run
  // follows it.
  const auto four = Decode(Bmp({5, 2, 4, 2, PlatformColours(16)}, rle4));
  EXPECT_EQ(four.indices, (std::vector<uint8_t>{1, 2, 3, 0, 0,  //
                                                3, 10, 3, 10, 3}));
}

// On a picture of 5x2, two row ends lead to row 3, where even one pixel is too many. Two pixels
// and a jump of 4 reach column 6, beyond the width of 5. An absolute run that announces 5 pixels
// but brings 2 is cut short.
TEST(BitmapDecode, EveryRunIsCheckedAgainstItsRowAndThePicture) {
  const struct {
    const char* what;
    std::vector<uint8_t> data;
    std::string reason;
  } cases[] = {
      {"a run past the top", {0, 0, 0, 0, 1, 5}, "a run past the top of the picture in row 3"},
      {"a jump past the row", {2, 1, 0, 2, 4, 0}, "a jump past the end of the row"},
      {"a jump past the top", {0, 2, 0, 3}, "a jump past the top of the picture"},
      {"cut inside a run", {3}, "the data ends inside a run"},
      {"cut inside an absolute run", {0, 5, 1, 2}, "the data ends inside a run"},
  };
  for (const auto& c : cases) {
    const std::string message = test_support::RefusalOf([&] {
      Decode(Bmp({5, 2, 8, 1, PlatformColours(256)}, c.data));
    });
    EXPECT_NE(message.find("pic.bmp: bad run-length data: " + c.reason), std::string::npos)
        << c.what << ": " << message;
  }
  // A valid stream, two pixels and the end mark, so the refusals below must come from the header:
  // first the negative height, then the 24 bits per pixel.
  const std::vector<uint8_t> some = {2, 1, 0, 1};
  EXPECT_NE(test_support::RefusalOf([&] {
              Decode(Bmp({5, -2, 8, 1, PlatformColours(256)}, some));
            }).find("a run-length compressed picture stored top row first"),
            std::string::npos);
  EXPECT_NE(test_support::RefusalOf([&] {
              Decode(Bmp({5, 2, 24, 1}, some));
            }).find("unsupported: run-length compression with 24 bits per pixel"),
            std::string::npos);
}

// Loading must treat run-length data just as decoding does, also when the size changes. 5x3
// narrows the 6x3 picture alone; 11x2 widens it and drops a row. Only pixels are compared, so the
// differing names do not matter.
TEST_F(BitmapFileTest, ARunLengthFileLoadsAsItDecodesAtAnySize) {
  const std::vector<uint8_t> rle8 = {3, 7, 0, 3, 1, 2, 4, 0, 0, 0, 0, 2, 2, 1, 2, 9, 0, 1};
  const Bytes file = Bmp({6, 3, 8, 1, PlatformColours(256)}, rle8);
  const std::string path = folder + "/rle.bmp";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(file.data.data(), 1, file.data.size(), f);
  std::fclose(f);
  const auto decoded = Decode(file);
  for (const auto& [w, h] : {std::pair{5, 3}, {11, 2}}) {
    EXPECT_EQ(platform::LoadBitmapFile(path, w, h)->pixels,
              platform::ScaledSurface(decoded, w, h, "rle.bmp")->pixels)
        << w << "x" << h;
  }
}
