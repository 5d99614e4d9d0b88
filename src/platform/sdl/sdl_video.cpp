// The display: the 8-bit back buffer shown letterboxed in the window's own
// pixels, without touching the monitor's mode. Only what changed since the last
// frame is converted and handed to the display; the bars are drawn once.
#include <algorithm>
#include <array>

#include "platform/runtime/runtime_error.h"
#include "platform/sdl/sdl_host.h"
#include "platform/shared/palette_pixels.h"

namespace platform {
namespace {

double Seconds(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}

std::vector<SDL_Rect> ToSdlRects(const std::vector<Box>& boxes) {
  std::vector<SDL_Rect> rects;
  rects.reserve(boxes.size());
  for (const Box& b : boxes) rects.push_back({b.x, b.y, b.width, b.height});
  return rects;
}

}  // namespace

// The scaler's rectangles never overlap, so their areas add up to the window's
// only when they cover it.
bool SdlHost::CoversWindow(const std::vector<SDL_Rect>& rects) const {
  int64_t area = 0;
  for (const SDL_Rect& r : rects) area += int64_t{r.w} * r.h;
  return area == int64_t{windowSurface_->w} * windowSurface_->h;
}

void SdlHost::OpenDisplay() {
  if (window_ == nullptr) RaiseCallFailed("there is no window");
  displayOpen_ = true;
  hasFrame_ = false;
}

// At 4K the first writes to the new window's 33 MB cost more than drawing the
// frame into them; the game loads its first pictures meanwhile.
void SdlHost::StartPreparing() {
  if (!TakeWindowSurface()) return;
  preparing_ = std::async(std::launch::async, [this] { scaler_.Prepare(); });
}

void SdlHost::FinishPreparing() {
  if (preparing_.valid()) preparing_.get();
}

// The window's pixels, taken afresh whenever the window was made or resized.
bool SdlHost::TakeWindowSurface() {
  FinishPreparing();
  if (window_ == nullptr || windowGone_) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return false;
  if (surface == windowSurface_ && !surfaceStale_) return true;
  windowSurface_ = surface;
  surfaceStale_ = false;
  if (standIn_ != nullptr) SDL_FreeSurface(standIn_);
  standIn_ = nullptr;
  SDL_Surface* drawn = surface;
  const SDL_PixelFormat* format = surface->format;
  if (format->BytesPerPixel != 4 || format->Rloss != 0 || format->Gloss != 0 ||
      format->Bloss != 0) {
    // A window of another depth: draw in 32 bits, let SDL convert what changed.
    standIn_ =
        SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
    if (standIn_ == nullptr) return false;
    drawn = standIn_;
  }
  const SDL_PixelFormat& to = *drawn->format;
  scaler_.SetColours(PalettePixels({to.Rshift, to.Gshift, to.Bshift, to.Amask}),
                     SDL_MapRGB(drawn->format, 0, 0, 0));
  scaler_.SetTarget({static_cast<uint8_t*>(drawn->pixels), drawn->pitch, drawn->w, drawn->h});
  return true;
}

void SdlHost::Present(const Surface& backBuffer) {
  if (!displayOpen_) RaiseCallFailed("the display is not set up");
  const auto begin = std::chrono::steady_clock::now();
  const Surface& picture = layer_.Shown(backBuffer);
  if (TakeWindowSurface()) {
    ShowPicture(picture);
    hasFrame_ = true;
  }
  layer_.EndFrame();
  stats_.NotePresent(Seconds(begin), Seconds(std::chrono::steady_clock::now()));
}

void SdlHost::ShowPicture(const Surface& picture) {
  const std::vector<Box>& changed = scaler_.Show(picture);
  if (changed.empty()) return;
  const std::vector<SDL_Rect> rects = ToSdlRects(changed);
  if (standIn_ != nullptr) {
    for (SDL_Rect r : rects) SDL_BlitSurface(standIn_, &r, windowSurface_, &r);
  }
  if (CoversWindow(rects)) wholeSentAt_ = SDL_GetTicks();
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

void SdlHost::Repaint() {
  if (!displayOpen_ || !hasFrame_) return;
  if (!TakeWindowSurface()) return;
  scaler_.Repaint();
  wholeSentAt_ = SDL_GetTicks();
  if (standIn_ != nullptr) SDL_BlitSurface(standIn_, nullptr, windowSurface_, nullptr);
  SDL_UpdateWindowSurface(window_);
}

void SdlHost::CloseDisplay() {
  FinishPreparing();
  displayOpen_ = false;
  hasFrame_ = false;
  if (window_ != nullptr && !windowGone_) SDL_HideWindow(window_);
}

}  // namespace platform
