// The display: the 8-bit back buffer as a 256-colour DIB in the game's palette,
// letterboxed in the window. Crisp at whole multiples, smooth in between where
// the machine draws that fast enough.
#include <chrono>
#include <cstring>

#include "platform/picture/screen_size.h"
#include "platform/runtime/runtime_error.h"
#include "platform/shared/palette_pixels.h"
#include "platform/win32/win32_host.h"

namespace platform {
namespace {
constexpr int kWidth = kGameWidth;
constexpr int kHeight = kGameHeight;
constexpr int kSlowSmoothMs = 10;

void FillBlack(HDC dc, LONG left, LONG top, LONG right, LONG bottom) {
  if (right <= left || bottom <= top) return;
  const RECT area{left, top, right, bottom};
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}
}  // namespace

void Win32Host::OpenDisplay() {
  if (window_ == nullptr) RaiseCallFailed("there is no window");
  BITMAPINFOHEADER& header = dib_.header;
  header = {};
  header.biSize = sizeof(header);
  header.biWidth = kWidth;
  header.biHeight = -kHeight;  // top-down, as the back buffer's rows
  header.biPlanes = 1;
  header.biBitCount = 8;
  header.biCompression = BI_RGB;
  header.biClrUsed = 256;
  // An RGBQUAD is blue, green, red, 0 in memory: a little-endian XRGB word.
  static_assert(sizeof dib_.colours == 256 * sizeof(uint32_t));
  const auto pixels = PalettePixels({16, 8, 0, 0});
  std::memcpy(dib_.colours, pixels.data(), sizeof dib_.colours);
  frame_.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
  hasFrame_ = false;
  displayOpen_ = true;
  Repaint();
}

Box Win32Host::Letterbox() const {
  RECT client{0, 0, kWidth, kHeight};
  if (window_ != nullptr) GetClientRect(window_, &client);
  return FitLetterbox(client.right - client.left, client.bottom - client.top);
}

void Win32Host::Present(const Surface& backBuffer) {
  if (!displayOpen_) RaiseCallFailed("the display is not set up");
  const double begin = SteadySeconds();
  // A still screen costs nothing: an unchanged frame is not drawn again.
  const Surface& picture = layer_.Shown(backBuffer);
  if (!hasFrame_ || picture.pixels != frame_) {
    frame_ = picture.pixels;
    hasFrame_ = true;
    Repaint();
  }
  layer_.EndFrame();
  stats_.NotePresent(begin, SteadySeconds());
}

void Win32Host::Repaint() {
  if (window_ == nullptr || IsWindowVisible(window_) == 0) return;
  HDC dc = GetDC(window_);
  if (dc == nullptr) return;
  PaintFrame(dc);
  ReleaseDC(window_, dc);
  GdiFlush();
}

void Win32Host::PaintFrame(HDC dc) {
  RECT client{};
  GetClientRect(window_, &client);
  const Box box = Letterbox();
  const LONG right = box.x + box.width, bottom = box.y + box.height;
  FillBlack(dc, client.left, client.top, client.right, box.y);
  FillBlack(dc, client.left, bottom, client.right, client.bottom);
  FillBlack(dc, client.left, box.y, box.x, bottom);
  FillBlack(dc, right, box.y, client.right, bottom);
  if (!displayOpen_ || !hasFrame_) {
    FillBlack(dc, box.x, box.y, right, bottom);
    return;
  }
  const auto* info = reinterpret_cast<const BITMAPINFO*>(&dib_);
  const int factor = WholeScale(box);
  const bool whole = box.width == kWidth * factor && box.height == kHeight * factor;
  if (whole || !smoothScaling_) {
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, box.x, box.y, box.width, box.height, 0, 0, kWidth, kHeight, frame_.data(),
                  info, DIB_RGB_COLORS, SRCCOPY);
    return;
  }
  const auto begin = std::chrono::steady_clock::now();
  PaintSmooth(dc, box, factor);
  GdiFlush();
  // Where GDI's smooth stretch takes a good part of a frame (Wine's takes about a
  // third), it would slow the game down: the picture is then scaled crisp instead.
  const auto took = std::chrono::steady_clock::now() - begin;
  slowSmoothFrames_ = took > std::chrono::milliseconds(kSlowSmoothMs) ? slowSmoothFrames_ + 1 : 0;
  if (slowSmoothFrames_ >= 3) smoothScaling_ = false;
}

void Win32Host::PaintSmooth(HDC dc, const Box& box, int factor) {
  const auto* info = reinterpret_cast<const BITMAPINFO*>(&dib_);
  if (factor == 1) {
    // No whole multiple fits: the smooth scaling is all there is to do.
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, box.x, box.y, box.width, box.height, 0, 0, kWidth, kHeight, frame_.data(),
                  info, DIB_RGB_COLORS, SRCCOPY);
    return;
  }
  // Crisp whole-factor pixels first, then smooth for the rest of the way.
  if (factor != upscale_ || upscaledDc_ == nullptr) {
    if (upscaledDc_ != nullptr) {
      SelectObject(upscaledDc_, upscaledOld_);
      DeleteObject(upscaled_);
      DeleteDC(upscaledDc_);
    }
    upscaledDc_ = CreateCompatibleDC(dc);
    upscaled_ = CreateCompatibleBitmap(dc, kWidth * factor, kHeight * factor);
    upscaledOld_ = SelectObject(upscaledDc_, upscaled_);
    upscale_ = factor;
  }
  SetStretchBltMode(upscaledDc_, COLORONCOLOR);
  StretchDIBits(upscaledDc_, 0, 0, kWidth * factor, kHeight * factor, 0, 0, kWidth, kHeight,
                frame_.data(), info, DIB_RGB_COLORS, SRCCOPY);
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchBlt(dc, box.x, box.y, box.width, box.height, upscaledDc_, 0, 0, kWidth * factor,
             kHeight * factor, SRCCOPY);
}

void Win32Host::CloseDisplay() {
  if (upscaledDc_ != nullptr) {
    SelectObject(upscaledDc_, upscaledOld_);
    DeleteObject(upscaled_);
    DeleteDC(upscaledDc_);
  }
  upscaledDc_ = nullptr;
  upscaled_ = nullptr;
  upscaledOld_ = nullptr;
  upscale_ = 0;
  displayOpen_ = false;
  hasFrame_ = false;
  if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
}

}  // namespace platform
