// The display: the 8-bit frame through the palette onto a canvas that fills
// the page, letterboxed. The canvas holds the frame at the largest whole
// multiple that fits, copied without smoothing, so pixels stay square and
// sharp; the browser scales the rest of the way (not at all when the page
// is a whole multiple of the game's size).
#include <emscripten.h>

#include <array>
#include <cmath>

#include "platform/runtime/runtime_error.h"
#include "platform/shared/palette_pixels.h"
#include "platform/web/web_host.h"

namespace platform {
namespace {

// The game's own screen, unscaled: the letterbox's box at one to one.
constexpr Box kGame{};
constexpr int kWidth = kGame.width;
constexpr int kHeight = kGame.height;

EM_JS(int, CanvasOpen, (int width, int height), {
  const canvas = document.getElementById("screen");
  if (!canvas || !canvas.getContext) return 0;
  const frame = document.createElement("canvas");
  frame.width = width;
  frame.height = height;
  const frameContext = frame.getContext("2d");
  const context = canvas.getContext("2d", {alpha : false});
  if (!frameContext || !context) return 0;
  Module.vossikScreen = {canvas, context, frame, frameContext};
  return 1;
});

// Places the canvas (CSS pixels) and sizes its store to the whole multiple.
EM_JS(void, CanvasPlace,
      (double left, double top, double width, double height, int scale, int exact), {
        const screen = Module.vossikScreen;
        if (!screen) return;
        const canvas = screen.canvas;
        canvas.style.left = left + "px";
        canvas.style.top = top + "px";
        canvas.style.width = width + "px";
        canvas.style.height = height + "px";
        canvas.classList.toggle("whole", exact != 0);
        if (canvas.width != screen.frame.width * scale) {
          canvas.width = screen.frame.width * scale;
          canvas.height = screen.frame.height * scale;
        }
        screen.context.imageSmoothingEnabled = false;
        screen.context.drawImage(screen.frame, 0, 0, canvas.width, canvas.height);
      });

EM_JS(void, CanvasShow, (const uint32_t* rgba, int width, int height), {
  const screen = Module.vossikScreen;
  if (!screen) return;
  const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  screen.frameContext.putImageData(new ImageData(bytes, width, height), 0, 0);
  screen.context.imageSmoothingEnabled = false;
  screen.context.drawImage(screen.frame, 0, 0, screen.canvas.width, screen.canvas.height);
});

EM_JS(void, CanvasClose, (), {
  const screen = Module.vossikScreen;
  if (!screen) return;
  screen.context.fillStyle = "#000";
  screen.context.fillRect(0, 0, screen.canvas.width, screen.canvas.height);
  Module.vossikScreen = null;
});

// The frame's colours as the canvas stores them: R, G, B, A in memory order.
const std::array<uint32_t, 256>& CanvasColours() {
  static const std::array<uint32_t, 256> colours = PalettePixels({0, 8, 16, 0xFF000000u});
  return colours;
}

}  // namespace

void WebHost::OpenDisplay() {
  if (CanvasOpen(kWidth, kHeight) == 0) RaiseCallFailed("this browser cannot draw on a canvas");
  displayOpen_ = true;
  // The canvas starts black (it has no alpha); the first frame is the first drawn.
  rgba_.assign(static_cast<std::size_t>(kWidth) * kHeight, CanvasColours()[0]);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnResize);
  emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true,
                                           OnFullscreenChange);
  FitPage();
}

void WebHost::FitPage() {
  double cssWidth = kWidth, cssHeight = kHeight;
  emscripten_get_element_css_size("#stage", &cssWidth, &cssHeight);
  pixelRatio_ = emscripten_get_device_pixel_ratio();
  if (!(pixelRatio_ > 0)) pixelRatio_ = 1.0;
  box_ = FitLetterbox(static_cast<int32_t>(std::lround(cssWidth * pixelRatio_)),
                      static_cast<int32_t>(std::lround(cssHeight * pixelRatio_)));
  const int32_t scale = WholeScale(box_);
  const bool exact = box_.width == kWidth * scale && box_.height == kHeight * scale;
  CanvasPlace(box_.x / pixelRatio_, box_.y / pixelRatio_, box_.width / pixelRatio_,
              box_.height / pixelRatio_, scale, exact ? 1 : 0);
}

EM_BOOL WebHost::OnResize(int /*type*/, const EmscriptenUiEvent* /*event*/, void* host) {
  auto& self = *static_cast<WebHost*>(host);
  if (self.displayOpen_) self.FitPage();
  return false;
}

EM_BOOL WebHost::OnFullscreenChange(int /*type*/, const EmscriptenFullscreenChangeEvent* /*event*/,
                                    void* host) {
  return OnResize(0, nullptr, host);
}

void WebHost::Present(const Surface& backBuffer) {
  if (!displayOpen_) RaiseCallFailed("the display is not set up");
  ShowFrame(layer_.Shown(backBuffer));
  layer_.EndFrame();
}

void WebHost::ShowFrame(const Surface& picture) {
  // A still screen costs nothing: an unchanged frame is not drawn again.
  if (hasFrame_ && picture.pixels == lastFrame_) return;
  lastFrame_ = picture.pixels;
  const auto& colours = CanvasColours();
  for (int y = 0; y < kHeight; ++y) {
    const uint8_t* row = picture.Row(y);
    uint32_t* out = rgba_.data() + static_cast<std::size_t>(y) * kWidth;
    for (int x = 0; x < kWidth; ++x) out[x] = colours[row[x]];
  }
  CanvasShow(rgba_.data(), kWidth, kHeight);
  hasFrame_ = true;
}

void WebHost::CloseDisplay() {
  if (!displayOpen_) return;
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
  emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true,
                                           nullptr);
  CanvasClose();
  displayOpen_ = false;
  hasFrame_ = false;
}

}  // namespace platform
