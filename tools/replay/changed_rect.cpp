/*
 * Finds the smallest rectangle that holds every pixel differing between two surfaces, with right
 * and bottom exclusive: one changed pixel at x 5, y 3 gives {5, 3, 6, 4}.
 */
#include <cstring>

#include "replay/gif_frames.h"

namespace replay {

std::optional<platform::Rect> ChangedRect(const platform::Surface& before,
                                          const platform::Surface& now) {
  int32_t top = -1, bottom = -1, left = now.width, right = 0;
  for (int32_t y = 0; y < now.height; ++y) {
    const uint8_t* a = before.Row(y);
    const uint8_t* b = now.Row(y);
    if (std::memcmp(a, b, static_cast<std::size_t>(now.width)) == 0) continue;
    if (top < 0) top = y;
    bottom = y + 1;
    // memcmp found a difference in this row, so both scans stop inside it without a bounds check.
    int32_t first = 0;
    while (a[first] == b[first]) ++first;
    int32_t last = now.width - 1;
    while (a[last] == b[last]) --last;
    if (first < left) left = first;
    if (last + 1 > right) right = last + 1;
  }
  if (top < 0) return std::nullopt;
  return platform::Rect{left, top, right, bottom};
}

}  // namespace replay
