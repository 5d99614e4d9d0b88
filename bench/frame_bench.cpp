// One play frame's drawing work: clear, background, the figures, a few rocks,
// the pressed-button and pause overlays, then the conversion the SDL host does
// to show the 8-bit frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/picture/surface.h"

namespace {

// Fills a surface with a repeating pattern of the indices 1 to 250, leaving 0 for the transparent
// pixels. An unkeyed picture therefore has no 0 in it.
platform::Surface Picture(int32_t w, int32_t h, bool keyed) {
  platform::Surface s(w, h);
  s.colourKeyed = keyed;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      // A figure in the middle, transparent around it, like the game's pictures.
      const bool inside = !keyed || ((x - w / 2) * (x - w / 2) * 4 < w * w * 3 / 4);
      // The test looks at x alone, so the figure is an upright band. For w = 200 it needs 4 * dx *
      // dx < 30000, which holds up to dx = 86: columns 14 to 186 are solid.
      s.Row(y)[x] = inside ? static_cast<uint8_t>(1 + (x * 7 + y * 3) % 250) : 0;
    }
  }
  return s;
}

// Draws from back to front, each figure at its own size, so these keyed copies need no scaling.
void DrawPlayFrame(platform::Surface& back, const platform::Surface& background,
                   const platform::Surface& man, const platform::Surface& boy,
                   const platform::Surface& dog, const platform::Surface& rock,
                   const platform::Surface& overlay) {
  platform::FillRect(back, {0, 0, 800, 600}, 0);
  platform::BlitFast(back, 0, 0, background, {0, 0, 800, 600});
  platform::BlitKeyed(back, {560, 260, 755, 463}, boy, {0, 0, 195, 203});
  platform::BlitKeyed(back, {510, 390, 582, 454}, dog, {0, 0, 72, 64});
  platform::BlitKeyed(back, {200, 125, 502, 453}, man, {0, 0, 302, 328});
  for (int i = 0; i < 4; ++i) {
    platform::BlitKeyed(back, {300 + 60 * i, 300, 310 + 60 * i, 310}, rock, {0, 0, 10, 10});
  }
  platform::BlitKeyed(back, {600, 400, 800, 600}, overlay, {0, 0, 200, 200});
  // The background serves here as a keyed picture of full screen size, so that the pass has all
  // 480,000 pixels to go through.
  platform::BlitKeyed(back, {0, 0, 800, 600}, background, {0, 0, 800, 600});
}

void BM_PlayFrameDrawing(benchmark::State& state) {
  platform::Surface back(800, 600);
  // The pictures are made before the loop, so the timing covers the drawing alone.
  const auto background = Picture(800, 600, true), man = Picture(302, 328, true),
             boy = Picture(195, 203, true), dog = Picture(72, 64, true),
             rock = Picture(10, 10, true), overlay = Picture(200, 200, true);
  for (auto _ : state) {
    DrawPlayFrame(back, background, man, boy, dog, rock, overlay);
    benchmark::DoNotOptimize(back.pixels.data());
  }
}
BENCHMARK(BM_PlayFrameDrawing);

void BM_TitleStretch(benchmark::State& state) {
  platform::Surface back(800, 600);
  const auto title = Picture(300, 225, true);
  for (auto _ : state) {
    // The target is 224 rows high and the source 225, so the rows cannot be copied one to one.
    platform::BlitKeyed(back, {250, 188, 550, 412}, title, {0, 0, 300, 225});
    benchmark::DoNotOptimize(back.pixels.data());
  }
}
BENCHMARK(BM_TitleStretch);

// What the SDL host does with each finished frame before handing it to the GPU.
void BM_PresentConversion(benchmark::State& state) {
  SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Palette* palette = SDL_AllocPalette(256);
  // The surface takes its own reference to the palette, so the SDL_FreePalette call below gives up
  // only the one held here.
  SDL_SetSurfacePalette(indexed, palette);
  const auto frame = Picture(800, 600, false);
  for (auto _ : state) {
    for (int y = 0; y < 600; ++y) {
      // Copied row by row, because SDL may pad its rows: the pitch can be larger than 800.
      std::memcpy(static_cast<uint8_t*>(indexed->pixels) + y * indexed->pitch, frame.Row(y), 800);
    }
    // With no rectangles given, the whole frame is converted, each index looked up in the palette.
    SDL_BlitSurface(indexed, nullptr, argb, nullptr);
    benchmark::DoNotOptimize(argb->pixels);
  }
  SDL_FreePalette(palette);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(indexed);
}
BENCHMARK(BM_PresentConversion);

}  // namespace
