/*
 * Turns an 8-bit palette picture into a PNG file. WritePng builds the header, the palette and the
 * compressed rows in memory, then opens the file and writes the signature and four chunks through
 * PutChunk, which frames each with its length and checksum. A failed compression therefore returns
 * before any file is created or overwritten.
 */
#include "platform/formats/png_writer.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

#include "platform/formats/file_read.h"
#include "platform/picture/palette.h"

namespace platform {
namespace {

// Highest byte first, as PNG wants its numbers: 800 is 0x320 and goes out as 00 00 03 20.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::FILE* file, const char type[4], const std::vector<uint8_t>& data) {
  std::vector<uint8_t> chunk;
  PutBigEndian(chunk, static_cast<uint32_t>(data.size()));
  chunk.insert(chunk.end(), type, type + 4);
  chunk.insert(chunk.end(), data.begin(), data.end());
  // The checksum covers the type and the data but not the length, hence the skip of 4 bytes. For
  // the empty IEND chunk it runs over the four type letters alone.
  const uLong crc =
      crc32(crc32(0, nullptr, 0), chunk.data() + 4, static_cast<uInt>(chunk.size() - 4));
  PutBigEndian(chunk, static_cast<uint32_t>(crc));
  std::fwrite(chunk.data(), 1, chunk.size(), file);
}

}  // namespace

bool WritePng(const std::string& path, const Surface& picture) {
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(picture.width));
  PutBigEndian(header, static_cast<uint32_t>(picture.height));
  header.insert(header.end(),
                {8, 3, 0, 0, 0});  // 8 bits, palette, deflate, no filter, no interlace

  std::vector<uint8_t> palette;
  for (const auto& c : PlatformPalette()) palette.insert(palette.end(), {c.r, c.g, c.b});

  std::vector<uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(picture.width + 1) * picture.height);
  for (int32_t y = 0; y < picture.height; ++y) {
    raw.push_back(0);  // filter type none: flat cartoon colours compress well as they are
    raw.insert(raw.end(), picture.Row(y), picture.Row(y) + picture.width);
  }
  // compressBound gives the worst case, so the buffer cannot be too small; compress2 then sets
  // packedSize to the length really used.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_SPEED) != Z_OK) {
    return false;
  }
  packed.resize(packedSize);

#ifdef _WIN32
  std::FILE* file = _wfopen(WidePath(path).c_str(), L"wb");
#else
  std::FILE* file = std::fopen(path.c_str(), "wb");
#endif
  if (file == nullptr) return false;
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::fwrite(kSignature, 1, sizeof kSignature, file);
  PutChunk(file, "IHDR", header);
  PutChunk(file, "PLTE", palette);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});
  const bool written = std::ferror(file) == 0;
  // fclose comes first so that the file is closed even after a failed write, and because flushing
  // the last buffered bytes can itself fail.
  return std::fclose(file) == 0 && written;
}

}  // namespace platform
