#include "platform/picture/surface.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Copies the non-zero bytes of a row, eight at a time: pictures are mostly runs
// of wholly transparent or wholly opaque pixels.
void CopyKeyedRow(uint8_t* out, const uint8_t* in, int64_t count) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  constexpr uint64_t kHigh = 0x8080808080808080ull;
  int64_t i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t v;
    std::memcpy(&v, in + i, 8);
    if (v == 0) continue;
    // The top bit of each byte of `opaque` says whether that byte of v is non-zero.
    const uint64_t opaque = (((v & kLow7) + kLow7) | v) & kHigh;
    if (opaque == kHigh) {
      std::memcpy(out + i, &v, 8);
      continue;
    }
    const uint64_t mask = (opaque >> 7) * 0xFF;
    uint64_t o;
    std::memcpy(&o, out + i, 8);
    o = (o & ~mask) | (v & mask);
    std::memcpy(out + i, &o, 8);
  }
  for (; i < count; ++i) {
    if (in[i] != 0) out[i] = in[i];
  }
}

bool IsProper(const Rect& r) {
  return r.left < r.right && r.top < r.bottom;
}

bool Inside(const Rect& r, int32_t width, int32_t height) {
  return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

}  // namespace

void FillRect(Surface& target, const Rect& area, uint8_t index) {
  const int32_t left = std::max(area.left, 0);
  const int32_t top = std::max(area.top, 0);
  const int32_t right = std::min(area.right, target.width);
  const int32_t bottom = std::min(area.bottom, target.height);
  if (left >= right || top >= bottom) return;
  for (int32_t y = top; y < bottom; ++y) {
    std::memset(target.Row(y) + left, index, static_cast<std::size_t>(right - left));
  }
}

void BlitFast(Surface& target, int32_t x, int32_t y, const Surface& picture, const Rect& source) {
  if (!IsProper(source) || !Inside(source, picture.width, picture.height)) return;
  // 64-bit so that positions near the ends of the 32-bit range cannot wrap.
  int64_t sx = source.left, sy = source.top;
  int64_t dx = x, dy = y;
  int64_t w = source.right - source.left, h = source.bottom - source.top;
  if (dx < 0) {
    sx -= dx;
    w += dx;
    dx = 0;
  }
  if (dy < 0) {
    sy -= dy;
    h += dy;
    dy = 0;
  }
  w = std::min<int64_t>(w, target.width - dx);
  h = std::min<int64_t>(h, target.height - dy);
  if (w <= 0 || h <= 0) return;
  for (int64_t row = 0; row < h; ++row) {
    std::memcpy(target.Row(static_cast<int32_t>(dy + row)) + dx,
                picture.Row(static_cast<int32_t>(sy + row)) + sx, static_cast<std::size_t>(w));
  }
}

void BlitKeyed(Surface& target, const Rect& destination, const Surface& picture,
               const Rect& source) {
  if (!IsProper(destination) || !IsProper(source)) return;
  if (!Inside(source, picture.width, picture.height)) return;
  if (!Inside(destination, target.width, target.height)) return;
  const int64_t dw = destination.right - destination.left;
  const int64_t dh = destination.bottom - destination.top;
  const int64_t sw = source.right - source.left;
  const int64_t sh = source.bottom - source.top;
  // A picture never given a colour key copies opaque, as a keyed blit of it would.
  const bool keyed = picture.colourKeyed;
  // Source column for each destination column, sampled at pixel centres.
  std::vector<int32_t> columns(static_cast<std::size_t>(dw));
  for (int64_t i = 0; i < dw; ++i) {
    columns[static_cast<std::size_t>(i)] =
        static_cast<int32_t>(source.left + ((2 * i + 1) * sw) / (2 * dw));
  }
  for (int64_t j = 0; j < dh; ++j) {
    const auto sy = static_cast<int32_t>(source.top + ((2 * j + 1) * sh) / (2 * dh));
    const uint8_t* in = picture.Row(sy);
    uint8_t* out = target.Row(static_cast<int32_t>(destination.top + j)) + destination.left;
    if (sw == dw) {
      const uint8_t* run = in + source.left;
      if (keyed) {
        CopyKeyedRow(out, run, dw);
      } else {
        std::memcpy(out, run, static_cast<std::size_t>(dw));
      }
    } else {
      for (int64_t i = 0; i < dw; ++i) {
        const uint8_t v = in[columns[static_cast<std::size_t>(i)]];
        if (v != 0 || !keyed) out[i] = v;
      }
    }
  }
}

}  // namespace platform
