/*
 * Loads a BMP through SDL and turns it into an 8-bit surface of the size asked. LoadBitmapFile
 * first has Indices translate the whole file to platform palette indices at its own size, then
 * picks the pixels the surface shows. Indices copies the bytes when HasPlatformPalette finds
 * matching colours, and otherwise converts to 32-bit pixels and searches for the nearest colour.
 */
#include "platform/bitmap_file.h"

#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "platform/palette.h"
#include "platform/runtime_error.h"

namespace platform {
namespace {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool HasPlatformPalette(const SDL_Surface& s) {
  const SDL_Palette* p = s.format->palette;
  if (s.format->BitsPerPixel != 8 || p == nullptr) return false;
  const auto& ours = PlatformPalette();
  // Only the entries the file has are compared, so a shorter palette matches when it equals the
  // start of the platform palette.
  for (int i = 0; i < p->ncolors && i < 256; ++i) {
    const SDL_Color c = p->colors[i];
    if (c.r != ours[i].r || c.g != ours[i].g || c.b != ours[i].b) return false;
  }
  return true;
}

// Indices of the file's pixels, in the platform palette, at the file's own size.
std::vector<uint8_t> Indices(SDL_Surface& file) {
  const int w = file.w, h = file.h;
  std::vector<uint8_t> out(static_cast<std::size_t>(w) * h);
  if (HasPlatformPalette(file)) {
    for (int y = 0; y < h; ++y) {
      // Rows lie pitch bytes apart, which can be more than w, so each row is copied alone and its
      // padding left out.
      const auto* row = static_cast<const uint8_t*>(file.pixels) + y * file.pitch;
      std::copy(row, row + w, out.begin() + static_cast<std::ptrdiff_t>(y) * w);
    }
    return out;
  }
  SdlSurface rgb(SDL_ConvertSurfaceFormat(&file, SDL_PIXELFORMAT_RGB888, 0));
  if (!rgb) RaiseCallFailed(std::string("cannot convert bitmap: ") + SDL_GetError());
  std::unordered_map<uint32_t, uint8_t> nearest;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                                        y * rgb->pitch);
    for (int x = 0; x < w; ++x) {
      // The top byte of this pixel format carries no colour; left in, it could make equal colours
      // look different to the map.
      const uint32_t colour = row[x] & 0xFFFFFFu;
      auto found = nearest.find(colour);
      if (found == nearest.end()) {
        const Rgb c{static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                    static_cast<uint8_t>(colour)};
        // Each distinct colour is searched for once, however many pixels have it.
        found = nearest.emplace(colour, NearestPaletteIndex(c)).first;
      }
      out[static_cast<std::size_t>(y) * w + x] = found->second;
    }
  }
  return out;
}

}  // namespace

SurfaceRef LoadBitmapFile(const std::string& path, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) RaiseCallFailed(path + ": picture size must be positive");
  SdlSurface file(SDL_LoadBMP(path.c_str()));
  if (!file) RaiseFileError(path, SDL_GetError());
  const std::vector<uint8_t> indices = Indices(*file);
  auto surface = std::make_shared<Surface>(width, height, BaseName(path));
  const int fw = file->w, fh = file->h;
  for (int32_t y = 0; y < height; ++y) {
    // Multiplying before dividing keeps the steps even: 100 file rows shown as 50 give row 49 the
    // file row 49 * 100 / 50 = 98. The product is 64-bit so that it cannot overflow.
    const int32_t sy =
        (fw == width && fh == height) ? y : static_cast<int32_t>((int64_t{y} * fh) / height);
    for (int32_t x = 0; x < width; ++x) {
      const int32_t sx = fw == width ? x : static_cast<int32_t>((int64_t{x} * fw) / width);
      surface->Row(y)[x] = indices[static_cast<std::size_t>(sy) * fw + sx];
    }
  }
  return surface;
}

}  // namespace platform
