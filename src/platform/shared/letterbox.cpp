/*
 * Computes the box the game fills on an output, and maps output points back to game pixels. Both
 * fits count a side below 1 as 1 and centre by integer halves, so an odd spare pixel goes right or
 * below.
 */
#include "platform/shared/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr int32_t kWidth = kGameWidth;
constexpr int32_t kHeight = kGameHeight;
}  // namespace

Box FitLetterbox(int32_t outputWidth, int32_t outputHeight) {
  const int32_t w = std::max(outputWidth, 1), h = std::max(outputHeight, 1);
  int32_t fitW = w;
  // Full width is tried first: 1920x1080 would need height 1440, so height decides and the box is
  // 1440x1080 at x = 240.
  auto fitH = static_cast<int32_t>(int64_t{w} * kHeight / kWidth);
  if (fitH > h) {
    fitH = h;
    fitW = static_cast<int32_t>(int64_t{h} * kWidth / kHeight);
  }
  return {(w - fitW) / 2, (h - fitH) / 2, fitW, fitH};
}

Box WholeLetterbox(int32_t outputWidth, int32_t outputHeight) {
  const int32_t w = std::max(outputWidth, 1), h = std::max(outputHeight, 1);
  const int32_t factor = std::min(w / kWidth, h / kHeight);
  if (factor < 1) return FitLetterbox(w, h);
  const int32_t boxW = factor * kWidth, boxH = factor * kHeight;
  return {(w - boxW) / 2, (h - boxH) / 2, boxW, boxH};
}

Box Letterbox(ScaleMode mode, int32_t outputWidth, int32_t outputHeight) {
  return mode == ScaleMode::kWhole ? WholeLetterbox(outputWidth, outputHeight)
                                   : FitLetterbox(outputWidth, outputHeight);
}

int32_t WholeScale(const Box& box) {
  return std::max<int32_t>(1, std::min(box.width / kWidth, box.height / kHeight));
}

Point ToGamePixels(double outputX, double outputY, const Box& box) {
  const double gx = (outputX - box.x) * kWidth / std::max(box.width, 1);
  const double gy = (outputY - box.y) * kHeight / std::max(box.height, 1);
  // A cast alone would turn -0.5, a point in the bar, into pixel 0; floor gives -1.
  return {static_cast<int32_t>(std::floor(gx)), static_cast<int32_t>(std::floor(gy))};
}

}  // namespace platform
