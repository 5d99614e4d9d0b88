#include "platform/sdl/frame_scaler.h"

#include <algorithm>
#include <cstring>

#include "platform/picture/screen_size.h"

namespace platform {
namespace {
constexpr int32_t kWidth = kGameWidth;
constexpr int32_t kHeight = kGameHeight;
constexpr int32_t kStrips = kWidth / FrameScaler::kStripWidth;
static_assert(kWidth % FrameScaler::kStripWidth == 0);
static_assert(kStrips <= 32, "a row's strips are kept in one 32-bit mask");

uint32_t* TargetRow(const PixelTarget& target, int32_t y) {
  return reinterpret_cast<uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch);
}

// Runs of set bits in `mask` as [first, last) strip numbers.
template <typename Visit>
void ForEachRun(uint32_t mask, Visit visit) {
  for (int32_t s = 0; s < 32;) {
    if (((mask >> s) & 1u) == 0) {
      ++s;
      continue;
    }
    int32_t e = s;
    while (e < 32 && ((mask >> e) & 1u) != 0) ++e;
    visit(s, e);
    s = e;
  }
}

// One game row at a whole factor: each index becomes `kFactor` equal pixels.
template <int32_t kFactor>
void ScaleRow(const uint8_t* row, int32_t x0, int32_t x1, const uint32_t* colours, uint32_t* out) {
  for (int32_t x = x0; x < x1; ++x) {
    const uint32_t v = colours[row[x]];
    for (int32_t i = 0; i < kFactor; ++i) *out++ = v;
  }
}

// One game row at an uneven factor below kMost + 1: each index is written kMost
// times and the next one starts where it belongs, over the extra copies. The
// last index of the span is written exactly, so nothing past the span is touched.
template <int32_t kMost>
void ScaleRowUneven(const uint8_t* row, int32_t x0, int32_t x1, const uint32_t* colours,
                    const int32_t* colStart, uint32_t* out) {
  for (int32_t x = x0; x < x1 - 1; ++x) {
    const uint32_t v = colours[row[x]];
    uint32_t* p = out + colStart[x];
    for (int32_t i = 0; i < kMost; ++i) p[i] = v;
  }
  std::fill(out + colStart[x1 - 1], out + colStart[x1], colours[row[x1 - 1]]);
}

}  // namespace

void FrameScaler::SetColours(const std::array<uint32_t, 256>& colours, uint32_t black) {
  colours_ = colours;
  black_ = black;
  redrawAll_ = true;
  barsDrawn_ = false;
}

void FrameScaler::SetTarget(const PixelTarget& target) {
  target_ = target;
  fit_ = FitLetterbox(target.width, target.height);
  whole_ = (fit_.width % kWidth == 0 && fit_.height % kHeight == 0 &&
            fit_.width / kWidth == fit_.height / kHeight)
               ? fit_.width / kWidth
               : 0;
  // The widest a game pixel gets, for the uneven factors.
  // Only where every game pixel covers at least one: below the game's size some
  // cover none, and the extra copies would run past the span.
  most_ = fit_.width >= kWidth ? (fit_.width + kWidth - 1) / kWidth : 0;
  colStart_.resize(kWidth + 1);
  rowStart_.resize(kHeight + 1);
  // Nearest neighbour, by the rule the pointer maps back with: target column o of
  // the box shows game column floor(o * 800 / width), so game column x starts at
  // the first o where that reaches x.
  auto start = [](int32_t i, int32_t size, int32_t game) {
    return static_cast<int32_t>((int64_t{i} * size + game - 1) / game);
  };
  for (int32_t x = 0; x <= kWidth; ++x) colStart_[x] = fit_.x + start(x, fit_.width, kWidth);
  for (int32_t y = 0; y <= kHeight; ++y) rowStart_[y] = fit_.y + start(y, fit_.height, kHeight);
  redrawAll_ = true;
  barsDrawn_ = false;
}

void FrameScaler::Prepare() {
  if (target_.pixels == nullptr) return;
  for (int32_t y = 0; y < target_.height; ++y) {
    std::fill_n(TargetRow(target_, y), target_.width, black_);
  }
  barsDrawn_ = true;
}

const std::vector<Box>& FrameScaler::Show(const Surface& frame) {
  changed_.clear();
  if (target_.pixels == nullptr || frame.width != kWidth || frame.height != kHeight) {
    return changed_;
  }
  if (redrawAll_) {
    ShowAll(frame.pixels.data());
    return changed_;
  }
  for (int32_t band = 0; band < kHeight; band += kBandHeight) {
    const int32_t bandEnd = std::min(band + kBandHeight, kHeight);
    uint32_t bandMask = 0;
    for (int32_t y = band; y < bandEnd; ++y) {
      const uint8_t* row = frame.Row(y);
      uint8_t* old = shown_.data() + static_cast<std::size_t>(y) * kWidth;
      if (std::memcmp(row, old, kWidth) == 0) continue;
      uint32_t rowMask = 0;
      for (int32_t s = 0; s < kStrips; ++s) {
        if (std::memcmp(row + s * kStripWidth, old + s * kStripWidth, kStripWidth) != 0) {
          rowMask |= 1u << s;
        }
      }
      DrawChanged(row, old, y, rowMask);
      std::memcpy(old, row, kWidth);
      bandMask |= rowMask;
    }
    ForEachRun(bandMask, [&](int32_t first, int32_t last) {
      const int32_t left = colStart_[first * kStripWidth], right = colStart_[last * kStripWidth];
      const int32_t top = rowStart_[band], bottom = rowStart_[bandEnd];
      if (right > left && bottom > top) changed_.push_back({left, top, right - left, bottom - top});
    });
  }
  return changed_;
}

const std::vector<Box>& FrameScaler::Repaint() {
  changed_.clear();
  if (redrawAll_ && target_.pixels != nullptr && !shown_.empty()) {
    const std::vector<uint8_t> indices = shown_;
    ShowAll(indices.data());
  }
  return changed_;
}

void FrameScaler::ShowAll(const uint8_t* indices) {
  if (!barsDrawn_) DrawBars();
  for (int32_t y = 0; y < kHeight; ++y)
    DrawSpan(indices + static_cast<std::size_t>(y) * kWidth, y, 0, kWidth);
  shown_.assign(indices, indices + static_cast<std::size_t>(kWidth) * kHeight);
  redrawAll_ = false;
  // The picture first, then the bars, which are black already on a new window:
  // the display shows the picture before it has taken in the rest.
  const int32_t top = std::clamp(fit_.y, 0, target_.height);
  const int32_t bottom = std::clamp(fit_.y + fit_.height, top, target_.height);
  const int32_t left = std::clamp(fit_.x, 0, target_.width);
  const int32_t right = std::clamp(fit_.x + fit_.width, left, target_.width);
  const Box parts[] = {{left, top, right - left, bottom - top},
                       {0, 0, target_.width, top},
                       {0, bottom, target_.width, target_.height - bottom},
                       {0, top, left, bottom - top},
                       {right, top, target_.width - right, bottom - top}};
  for (const Box& part : parts) {
    if (part.width > 0 && part.height > 0) changed_.push_back(part);
  }
}

void FrameScaler::DrawBars() {
  // The bars only: the box is all drawn over, and at 4K a needless fill of the
  // rest is 25 MB more to write before the first frame.
  const int32_t boxTop = std::clamp(fit_.y, 0, target_.height);
  const int32_t boxBottom = std::clamp(fit_.y + fit_.height, boxTop, target_.height);
  const int32_t boxLeft = std::clamp(fit_.x, 0, target_.width);
  const int32_t boxRight = std::clamp(fit_.x + fit_.width, boxLeft, target_.width);
  for (int32_t y = 0; y < target_.height; ++y) {
    uint32_t* row = TargetRow(target_, y);
    if (y < boxTop || y >= boxBottom) {
      std::fill_n(row, target_.width, black_);
    } else {
      std::fill(row, row + boxLeft, black_);
      std::fill(row + boxRight, row + target_.width, black_);
    }
  }
  barsDrawn_ = true;
}

// The changed strips of a row, each narrowed to its first and last changed
// pixel: at 4K a game pixel is thirteen of the target's, and a figure that slid
// changes only its outline. Changes a few pixels apart are drawn as one span.
void FrameScaler::DrawChanged(const uint8_t* row, const uint8_t* old, int32_t y,
                              uint32_t stripMask) {
  int32_t spanStart = 0, spanEnd = -1;
  for (int32_t s = 0; s < kStrips; ++s) {
    if (((stripMask >> s) & 1u) == 0) continue;
    int32_t first = s * kStripWidth, last = first + kStripWidth;
    while (row[first] == old[first]) ++first;  // a marked strip differs somewhere
    while (row[last - 1] == old[last - 1]) --last;
    if (spanEnd >= 0 && first - spanEnd < kJoinGap) {
      spanEnd = last;
      continue;
    }
    if (spanEnd >= 0) DrawSpan(row, y, spanStart, spanEnd);
    spanStart = first;
    spanEnd = last;
  }
  if (spanEnd >= 0) DrawSpan(row, y, spanStart, spanEnd);
}

// Game pixels x0..x1 of row y into the target: the first target row by lookup,
// the others of the same game row copied from it.
void FrameScaler::DrawSpan(const uint8_t* row, int32_t y, int32_t x0, int32_t x1) {
  const int32_t top = rowStart_[y], bottom = rowStart_[y + 1];
  const int32_t left = colStart_[x0], right = colStart_[x1];
  if (top == bottom || left == right) return;
  uint32_t* out = TargetRow(target_, top);
  switch (whole_) {
    case 1:
      ScaleRow<1>(row, x0, x1, colours_.data(), out + left);
      break;
    case 2:
      ScaleRow<2>(row, x0, x1, colours_.data(), out + left);
      break;
    case 3:
      ScaleRow<3>(row, x0, x1, colours_.data(), out + left);
      break;
    case 4:
      ScaleRow<4>(row, x0, x1, colours_.data(), out + left);
      break;
    default:
      switch (most_) {
        case 1:
          ScaleRowUneven<1>(row, x0, x1, colours_.data(), colStart_.data(), out);
          break;
        case 2:
          ScaleRowUneven<2>(row, x0, x1, colours_.data(), colStart_.data(), out);
          break;
        case 3:
          ScaleRowUneven<3>(row, x0, x1, colours_.data(), colStart_.data(), out);
          break;
        case 4:
          ScaleRowUneven<4>(row, x0, x1, colours_.data(), colStart_.data(), out);
          break;
        default:
          for (int32_t x = x0; x < x1; ++x) {
            std::fill(out + colStart_[x], out + colStart_[x + 1], colours_[row[x]]);
          }
          break;
      }
      break;
  }
  const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(uint32_t);
  for (int32_t r = top + 1; r < bottom; ++r)
    std::memcpy(TargetRow(target_, r) + left, out + left, bytes);
}

}  // namespace platform
