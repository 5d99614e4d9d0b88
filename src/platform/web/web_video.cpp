// The display: the 8-bit frame through the palette onto a canvas that fills
// the page, letterboxed. The canvas holds the frame at the largest whole
// multiple that fits, copied without smoothing, so pixels stay square and
// sharp; the browser scales the rest of the way (not at all when the page
// is a whole multiple of the game's size).
#include <dirent.h>
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/formats/bitmap_reader.h"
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
  // Desynchronized: the frame goes to the screen without waiting on the page's
  // compositor, which would otherwise wake for every frame.
  const context = canvas.getContext("2d", {alpha : false, desynchronized : true});
  if (!frameContext || !context) return 0;
  // Draws rows top..bottom, columns left..right (exclusive ends) of the frame's
  // colours at rgba: straight onto the canvas at one to one, else through the
  // frame-sized canvas, scaled without smoothing.
  const draw = function(rgba, left, top, right, bottom) {
    const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4),
                                width, height);
    const w = right - left, h = bottom - top;
    const scale = canvas.width / width;
    if (scale == 1) {
      context.putImageData(image, 0, 0, left, top, w, h);
      return;
    }
    frameContext.putImageData(image, 0, 0, left, top, w, h);
    context.imageSmoothingEnabled = false;
    context.drawImage(frame, left, top, w, h, left * scale, top * scale, w * scale, h * scale);
  };
  Module.vossikScreen = {canvas, context, width, height, draw};
  return 1;
});

// Places the canvas (CSS pixels) and sizes its store to the whole multiple; a
// new store is drawn whole from rgba (0 before the first frame).
EM_JS(void, CanvasPlace,
      (double left, double top, double width, double height, int scale, int exact,
       const uint32_t* rgba),
      {
        const screen = Module.vossikScreen;
        if (!screen) return;
        const canvas = screen.canvas;
        canvas.style.left = left + "px";
        canvas.style.top = top + "px";
        canvas.style.width = width + "px";
        canvas.style.height = height + "px";
        canvas.classList.toggle("whole", exact != 0);
        if (canvas.width != screen.width * scale) {
          canvas.width = screen.width * scale;
          canvas.height = screen.height * scale;
          if (rgba) screen.draw(rgba, 0, 0, screen.width, screen.height);
        }
      });

EM_JS(void, CanvasShow, (const uint32_t* rgba, int left, int top, int right, int bottom), {
  const screen = Module.vossikScreen;
  if (screen) screen.draw(rgba, left, top, right, bottom);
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

// Called by the page once the game's files are in: every picture of the data
// folder read and decoded once, small, so the start click finds the reader and
// decoder already compiled for speed (a browser compiles WebAssembly quickly
// first, and well once it is used), and the click waits 15 ms less.
extern "C" EMSCRIPTEN_KEEPALIVE void vossik_prepare_pictures() {
  const std::string folder = "/data/";
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".bmp") != 0) continue;
    try {
      LoadBitmapFile(folder + name, kWidth / 4, kHeight / 4);
    } catch (const RuntimeError&) {
    }
  }
  closedir(dir);
}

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
              box_.height / pixelRatio_, scale, exact ? 1 : 0, hasFrame_ ? rgba_.data() : nullptr);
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
  // Only what changed since the last frame is converted and drawn, a band of
  // rows at a time: a still screen costs nothing, a walking man and a flying
  // rock their own boxes.
  const bool first = !hasFrame_ || lastFrame_.size() != picture.pixels.size();
  if (first) lastFrame_.assign(picture.pixels.size(), 0);
  constexpr int kJoinGap = 8;  // unchanged rows between two changes that still make one band
  const auto& colours = CanvasColours();
  int top = -1, bottom = 0, left = kWidth, right = 0;
  auto drawBand = [&] {
    if (top >= 0) CanvasShow(rgba_.data(), left, top, right, bottom);
    top = -1;
    left = kWidth;
    right = 0;
  };
  for (int y = 0; y < kHeight; ++y) {
    const uint8_t* row = picture.Row(y);
    uint8_t* was = lastFrame_.data() + static_cast<std::size_t>(y) * kWidth;
    if (!first && std::memcmp(row, was, kWidth) == 0) {
      if (top >= 0 && y - bottom >= kJoinGap) drawBand();
      continue;
    }
    int from = 0, to = kWidth;
    if (!first) {
      while (row[from] == was[from]) ++from;
      while (row[to - 1] == was[to - 1]) --to;
    }
    uint32_t* out = rgba_.data() + static_cast<std::size_t>(y) * kWidth;
    for (int x = from; x < to; ++x) out[x] = colours[row[x]];
    std::memcpy(was + from, row + from, static_cast<std::size_t>(to - from));
    if (top < 0) top = y;
    bottom = y + 1;
    left = std::min(left, from);
    right = std::max(right, to);
  }
  drawBand();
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
