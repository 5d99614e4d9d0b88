// BMP pictures, read by the game's own loader: 1, 4 and 8 bits with a palette
// (4 and 8 also run-length compressed), and 16, 24 and 32 bits (plain or with bit
// masks). Every header field is checked against the file's own length and a size
// bound before anything is allocated, so no file can make the loader take more
// memory than its pixels fill; from a file, the header is read first and then
// only the rows the surface shows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/picture/surface.h"

namespace platform {

// The largest picture side and area the loader takes; the game's largest is 800x600.
inline constexpr int32_t kMaxBitmapSide = 16384;
inline constexpr int64_t kMaxBitmapPixels = int64_t{1} << 24;

// A picture at the file's own size in the platform palette, top row first.
struct BitmapPixels {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> indices;
};

// Decodes a BMP file held in memory. An 8-bit (or 1- or 4-bit) file drawn in the
// platform palette keeps its indices; any other file is mapped colour by colour:
// pure black to 0, every other colour to the nearest of 1 to 255. Raises a
// RuntimeError "name: reason" ("not a BMP picture", "truncated: ...",
// "unsupported: 7 bits per pixel", "too large: 65536x65536", ...).
BitmapPixels DecodeBitmap(std::span<const uint8_t> file, const std::string& name);

// The picture scaled to exactly width x height (nearest pixel), as a surface named `name`.
SurfaceRef ScaledSurface(const BitmapPixels& picture, int32_t width, int32_t height,
                         std::string name);

// Reads and decodes the file at `path` as a width x height surface named after the
// file. Raises "path: reason" when the file is missing, unreadable or not a picture.
SurfaceRef LoadBitmapFile(const std::string& path, int32_t width, int32_t height);

}  // namespace platform
