// The display: the 8-bit back buffer shown letterboxed on the desktop, without
// touching the monitor's mode. Crisp at whole multiples, smooth in between.
#include <algorithm>
#include <cstring>

#include "platform/palette.h"
#include "platform/runtime_error.h"
#include "platform/sdl/sdl_host.h"

namespace platform {
namespace {
constexpr int kWidth = 800;
constexpr int kHeight = 600;

[[noreturn]] void RaiseSdl(const char* what) {
  RaiseCallFailed(std::string(what) + ": " + SDL_GetError());
}

// True when the renderer draws through an OpenGL that runs on the CPU (a
// virtual display, a machine without graphics drivers). SDL's own software
// renderer does the game's small frames at a fraction of that cost.
bool OnSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  const auto* name = reinterpret_cast<const char*>(getString(0x1F01 /* GL_RENDERER */));
  if (name == nullptr) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (std::strstr(name, soft) != nullptr) return true;
  }
  return false;
}
}  // namespace

void SdlHost::OpenDisplay() {
  if (window_ == nullptr) RaiseCallFailed("there is no window");
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    RaiseSdl("cannot go full screen");
  }
  fullscreen_ = true;
  renderer_ =
      SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ != nullptr && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr &&
      OnSoftwareOpenGl(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ == nullptr) RaiseSdl("cannot create a renderer");
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                             kWidth, kHeight);
  if (frame_ == nullptr) RaiseSdl("cannot create the frame texture");
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  palette_ = SDL_AllocPalette(256);
  indexed_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 8, SDL_PIXELFORMAT_INDEX8);
  if (palette_ == nullptr || indexed_ == nullptr) RaiseSdl("cannot create the back buffer");
  SDL_Color colours[256];
  const auto& ours = PlatformPalette();
  for (int i = 0; i < 256; ++i) colours[i] = {ours[i].r, ours[i].g, ours[i].b, 255};
  SDL_SetPaletteColors(palette_, colours, 0, 256);
  SDL_SetSurfacePalette(indexed_, palette_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

Box SdlHost::Letterbox() const {
  int w = kWidth, h = kHeight;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return FitLetterbox(w, h);
}

void SdlHost::Present(const Surface& backBuffer) {
  if (renderer_ == nullptr) RaiseCallFailed("the display is not set up");
  // A still screen costs nothing: an unchanged frame is not drawn again.
  if (hasFrame_ && backBuffer.pixels == lastFrame_) return;
  lastFrame_ = backBuffer.pixels;
  SDL_LockSurface(indexed_);
  for (int y = 0; y < kHeight; ++y) {
    std::memcpy(static_cast<uint8_t*>(indexed_->pixels) + y * indexed_->pitch, backBuffer.Row(y),
                kWidth);
  }
  SDL_UnlockSurface(indexed_);
  SDL_Surface* target = nullptr;
  if (SDL_LockTextureToSurface(frame_, nullptr, &target) != 0) RaiseSdl("cannot draw the frame");
  SDL_BlitSurface(indexed_, nullptr, target, nullptr);
  SDL_UnlockTexture(frame_);
  hasFrame_ = true;
  RenderFrame();
}

void SdlHost::RenderFrame() {
  if (renderer_ == nullptr || !hasFrame_) return;
  const Box fit = Letterbox();
  const int factor = WholeScale(fit);
  const SDL_Rect box{fit.x, fit.y, fit.width, fit.height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (factor == 1) {
    // No whole multiple fits: the smooth scaling is all there is to do.
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, &box);
    SDL_RenderPresent(renderer_);
    return;
  }
  if (factor != upscale_ || upscaled_ == nullptr) {
    if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
    upscaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  kWidth * factor, kHeight * factor);
    upscale_ = factor;
    if (upscaled_ != nullptr) SDL_SetTextureScaleMode(upscaled_, SDL_ScaleModeLinear);
  }
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  if (upscaled_ != nullptr && SDL_SetRenderTarget(renderer_, upscaled_) == 0) {
    // Crisp whole-factor pixels first, then smooth for the rest of the way.
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, upscaled_, nullptr, &box);
  } else {
    // No render targets here: one nearest-neighbour stretch still shows the game.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, &box);
  }
  SDL_RenderPresent(renderer_);
}

void SdlHost::ToggleFullscreen() {
  if (window_ == nullptr) return;
  fullscreen_ = !fullscreen_;
  if (fullscreen_) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, kWidth, kHeight);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  RenderFrame();
}

void SdlHost::DestroyDisplay() {
  if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
  if (frame_ != nullptr) SDL_DestroyTexture(frame_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (indexed_ != nullptr) SDL_FreeSurface(indexed_);
  if (palette_ != nullptr) SDL_FreePalette(palette_);
  upscaled_ = frame_ = nullptr;
  renderer_ = nullptr;
  indexed_ = nullptr;
  palette_ = nullptr;
  hasFrame_ = false;
  upscale_ = 0;
}

void SdlHost::CloseDisplay() {
  DestroyDisplay();
  if (window_ != nullptr) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_HideWindow(window_);
  }
}

}  // namespace platform
