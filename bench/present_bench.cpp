// What showing one frame costs the SDL host at each screen size, without the
// display itself: finding what changed since the last frame, converting it
// through the palette and scaling it into a window-sized buffer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/picture/surface.h"
#include "platform/sdl/frame_scaler.h"

namespace {

struct Size {
  int32_t width;
  int32_t height;
};
constexpr Size kSizes[] = {{800, 600}, {1280, 1024}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

platform::Surface Figure(int32_t w, int32_t h, uint8_t shade) {
  platform::Surface s(w, h);
  s.colourKeyed = true;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const bool inside = (x - w / 2) * (x - w / 2) * 4 < w * w * 3 / 4;
      s.Row(y)[x] = inside ? static_cast<uint8_t>(shade + (x * 7 + y * 3) % 50) : 0;
    }
  }
  return s;
}

// A play frame: the still background with the man, the boy, the dog and a rock;
// `step` moves the man and the rock and changes the figures' frames, as one
// frame of play does.
platform::Surface PlayFrame(int step) {
  platform::Surface frame(800, 600);
  for (int32_t y = 0; y < 600; ++y) {
    for (int32_t x = 0; x < 800; ++x)
      frame.Row(y)[x] = static_cast<uint8_t>(1 + (x / 8 + y / 8) % 60);
  }
  const auto man = Figure(302, 328, static_cast<uint8_t>(100 + step % 2 * 40));
  const auto boy = Figure(195, 203, static_cast<uint8_t>(60 + step % 2 * 30));
  const auto dog = Figure(72, 64, 200);
  const auto rock = Figure(10, 10, 220);
  const int32_t manX = 200 + step * 5;
  platform::BlitKeyed(frame, {manX, 125, manX + 302, 453}, man, {0, 0, 302, 328});
  platform::BlitKeyed(frame, {560, 260, 755, 463}, boy, {0, 0, 195, 203});
  platform::BlitKeyed(frame, {510, 390, 582, 454}, dog, {0, 0, 72, 64});
  platform::BlitKeyed(frame, {500 - step * 30, 300, 510 - step * 30, 310}, rock, {0, 0, 10, 10});
  return frame;
}

struct Window {
  explicit Window(Size size)
      : pixels(static_cast<std::size_t>(size.width) * size.height * 4),
        target{pixels.data(), size.width * 4, size.width, size.height} {}
  std::vector<uint8_t> pixels;
  platform::PixelTarget target;
};

std::array<uint32_t, 256> Colours() {
  std::array<uint32_t, 256> colours{};
  for (uint32_t i = 0; i < 256; ++i) colours[i] = i * 0x010101u;
  return colours;
}

// Shows `a` and `b` in turn, each after the other, at the benchmark's screen size.
void ShowInTurn(benchmark::State& state, const platform::Surface& a, const platform::Surface& b) {
  const Size size = kSizes[state.range(0)];
  Window window(size);
  platform::FrameScaler scaler;
  scaler.SetColours(Colours(), 0);
  scaler.SetTarget(window.target);
  const platform::Surface* frames[2] = {&a, &b};
  scaler.Show(b);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scaler.Show(*frames[i ^= 1]).data());
  }
  state.SetLabel(std::to_string(size.width) + "x" + std::to_string(size.height));
}

// A frame of play after the one before: only the figures changed.
void BM_ShowPlayFrame(benchmark::State& state) {
  ShowInTurn(state, PlayFrame(0), PlayFrame(1));
}
BENCHMARK(BM_ShowPlayFrame)->DenseRange(0, 4);

// Figures of one colour each that slid a few pixels, as the title's shovels do:
// only their outlines changed, inside strips that are mostly still.
platform::Surface SlidFrame(int step) {
  platform::Surface frame(800, 600);
  std::fill(frame.pixels.begin(), frame.pixels.end(), uint8_t{7});
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t left = 40 + i * 95 + step * 3, top = 60 + i * 50;
    for (int32_t y = top; y < top + 60; ++y) {
      for (int32_t x = left; x < left + 50; ++x) frame.Row(y)[x] = static_cast<uint8_t>(100 + i);
    }
  }
  return frame;
}

void BM_ShowSlidFigures(benchmark::State& state) {
  ShowInTurn(state, SlidFrame(0), SlidFrame(1));
}
BENCHMARK(BM_ShowSlidFigures)->DenseRange(0, 4);

// A frame that changed everywhere, as the first one and a switch of screens.
void BM_ShowWholeFrame(benchmark::State& state) {
  const platform::Surface before = PlayFrame(0);
  platform::Surface after = before;
  for (auto& p : after.pixels) p = static_cast<uint8_t>(p + 1);
  ShowInTurn(state, before, after);
}
BENCHMARK(BM_ShowWholeFrame)->DenseRange(0, 4);

// A still frame: only the comparison with the last one.
void BM_ShowStillFrame(benchmark::State& state) {
  Window window(kSizes[4]);
  platform::FrameScaler scaler;
  scaler.SetColours(Colours(), 0);
  scaler.SetTarget(window.target);
  const platform::Surface frame = PlayFrame(0);
  scaler.Show(frame);
  for (auto _ : state) benchmark::DoNotOptimize(scaler.Show(frame).data());
}
BENCHMARK(BM_ShowStillFrame);

}  // namespace
