// Shows the 800x600 frame of palette indices in a 32-bit pixel buffer of any
// size, letterboxed, touching only what changed since the frame shown before:
// most of a frame is the still background, so most frames cost a few rows.
// No SDL in here, so the cost can be measured on a plain buffer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/picture/surface.h"
#include "platform/shared/letterbox.h"

namespace platform {

struct PixelTarget {
  uint8_t* pixels = nullptr;  // 32-bit pixels, `pitch` bytes a row
  int32_t pitch = 0;
  int32_t width = 0;
  int32_t height = 0;
};

class FrameScaler {
 public:
  // A game row is compared in strips this wide, so that two figures far apart on
  // one row do not make the still ground between them count as changed.
  static constexpr int32_t kStripWidth = 32;
  // Changed strips are reported as rectangles over this many game rows.
  static constexpr int32_t kBandHeight = 16;
  // Changes on a row closer than this are drawn as one span.
  static constexpr int32_t kJoinGap = 8;

  // The pixel value of every palette index, and of the bars. Redraws everything next.
  void SetColours(const std::array<uint32_t, 256>& colours, uint32_t black);
  // A new buffer (a new window, a new size): black bars and the whole frame next.
  void SetTarget(const PixelTarget& target);
  // The fit or whole multiples (letterbox.h); takes effect at the next SetTarget.
  void SetScaleMode(ScaleMode mode) { mode_ = mode; }
  // Brings the target up to `frame`; the result is the rectangles of the target
  // that were written, empty when nothing changed. A whole frame is the box
  // first, then the bars: together they cover the target once.
  const std::vector<Box>& Show(const Surface& frame);
  // Black over the whole target, ahead of the frame that fills it: the first
  // writes to a new window's pixels fault each page in, most of the first
  // frame's cost at 4K, so this can be done beside the loading of the pictures.
  // That frame then draws only the box. Touches nothing but the target's pixels.
  void Prepare();
  // After SetTarget or SetColours: the whole target from the frame shown last.
  // Empty when there is nothing to redo or no frame was shown yet.
  const std::vector<Box>& Repaint();

  const Box& Fit() const { return fit_; }
  const PixelTarget& Target() const { return target_; }
  // The palette indices of the frame shown last; empty before the first.
  const std::vector<uint8_t>& Shown() const { return shown_; }

 private:
  void ShowAll(const uint8_t* indices);
  void DrawBars();
  void DrawChanged(const uint8_t* row, const uint8_t* old, int32_t y, uint32_t stripMask);
  void DrawSpan(const uint8_t* row, int32_t y, int32_t x0, int32_t x1);

  PixelTarget target_;
  Box fit_;
  ScaleMode mode_ = ScaleMode::kFit;
  std::array<uint32_t, 256> colours_{};
  uint32_t black_ = 0;
  int32_t whole_ = 0;              // the uniform factor when the fit is a whole multiple, else 0
  int32_t most_ = 1;               // the most target columns one game column covers
  std::vector<int32_t> colStart_;  // 801 entries: where game column x starts in the target
  std::vector<int32_t> rowStart_;  // 601 entries: where game row y starts
  std::vector<uint8_t> shown_;     // the indices now in the target
  bool redrawAll_ = true;
  bool barsDrawn_ = false;  // the target is black outside the box already
  std::vector<Box> changed_;
};

}  // namespace platform
