// What reading the data folder costs: the largest picture and the longest sound,
// read from disk and decoded by the game's own loaders, as every screen's set-up
// and the sound set-up do.
#include <benchmark/benchmark.h>

#include "platform/bitmap_file.h"
#include "platform/file_read.h"
#include "platform/wav_file.h"

namespace {

const std::string kData = VOSSIK_DATA_DIR;

void BM_LoadLargestPicture(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::LoadBitmapFile(kData + "/background_game.bmp", 800, 600));
  }
}
BENCHMARK(BM_LoadLargestPicture)->Unit(benchmark::kMicrosecond);

// A picture of another size than asked, scaled as it loads.
void BM_LoadPictureScaled(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::LoadBitmapFile(kData + "/background_game.bmp", 640, 480));
  }
}
BENCHMARK(BM_LoadPictureScaled)->Unit(benchmark::kMicrosecond);

void BM_DecodeLargestPictureInMemory(benchmark::State& state) {
  const auto bytes = platform::ReadDataFile(kData + "/background_game.bmp");
  for (auto _ : state) benchmark::DoNotOptimize(platform::DecodeBitmap(bytes, "background"));
}
BENCHMARK(BM_DecodeLargestPictureInMemory)->Unit(benchmark::kMicrosecond);

void BM_LoadLongestSound(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::LoadWavFile(kData + "/intro.wav"));
}
BENCHMARK(BM_LoadLongestSound)->Unit(benchmark::kMicrosecond);

}  // namespace
