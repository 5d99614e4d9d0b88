/*
 * Turns an indexed picture into an 8-bit Windows bitmap and back. The writer gathers headers,
 * palette and padded rows in a ByteWriter and saves them at the end; the reader loads the whole
 * file, checks a few header fields and copies the indices, skipping the stored palette. Both flip
 * the rows, since the file starts with the bottom row and Indexed with the top one.
 */
#include "bmp_writer.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "byte_writer.h"
#include "platform/picture/palette.h"

namespace art {

void WriteBmp(const std::string& path, const Indexed& picture) {
  // Rounds up to a multiple of four: a width of 195 gives 198 & ~3 = 196.
  const uint32_t stride = (static_cast<uint32_t>(picture.width) + 3) & ~3u;
  const uint32_t imageSize = stride * static_cast<uint32_t>(picture.height);
  const uint32_t headerSize = 14 + 40 + 256 * 4;
  ByteWriter b;
  // File header.
  b.Bytes("BM");
  b.U32(headerSize + imageSize);
  b.U32(0);
  b.U32(headerSize);
  // Info header.
  b.U32(40);
  b.U32(static_cast<uint32_t>(picture.width));
  b.U32(static_cast<uint32_t>(picture.height));  // positive: rows run bottom-up
  b.U16(1);
  b.U16(8);
  b.U32(0);  // BI_RGB
  b.U32(imageSize);
  b.U32(2835);  // 72 dpi
  b.U32(2835);
  b.U32(256);
  b.U32(256);
  for (const platform::Rgb& c : platform::PlatformPalette()) {
    b.U8(c.b);
    b.U8(c.g);
    b.U8(c.r);
    b.U8(0);
  }
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) b.U8(picture.At(x, y));
    for (uint32_t x = static_cast<uint32_t>(picture.width); x < stride; ++x) b.U8(0);
  }
  b.Save(path);
}

Indexed ReadBmp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), {});
  auto u32 = [&](std::size_t at) {
    return uint32_t{d.at(at)} | uint32_t{d.at(at + 1)} << 8 | uint32_t{d.at(at + 2)} << 16 |
           uint32_t{d.at(at + 3)} << 24;
  };
  // The size test comes first because d[28] is unchecked; later reads use at(), which throws when
  // the file is cut short.
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M' || d[28] != 8 || u32(30) != 0) {
    throw std::runtime_error(path + ": not an 8-bit uncompressed bitmap");
  }
  Indexed out;
  out.width = static_cast<int>(u32(18));
  out.height = static_cast<int>(u32(22));
  const std::size_t stride = (static_cast<std::size_t>(out.width) + 3) & ~std::size_t{3};
  const std::size_t offset = u32(10);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const std::size_t row = offset + stride * static_cast<std::size_t>(out.height - 1 - y);
    for (int x = 0; x < out.width; ++x) {
      out.pixels[static_cast<std::size_t>(y) * out.width + x] = d.at(row + x);
    }
  }
  return out;
}

}  // namespace art
