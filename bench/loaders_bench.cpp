// What reading the data folder costs: the game's own pictures and sounds, and the
// largest files the loaders accept or refuse. Each case also runs alone as a
// process (--benchmark_filter=NAME) so that its peak memory can be measured:
//   farm-bench -- build/bin/vossik_loaders_bench --benchmark_filter=BM_LoadLargest24BitPicture
// The large files are made once in /tmp/vossik-loaders-bench-UID/.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/formats/bitmap_reader.h"
#include "platform/formats/file_read.h"
#include "platform/formats/wav_reader.h"
#include "platform/runtime/runtime_error.h"

namespace {

const std::string kData = VOSSIK_DATA_DIR;

std::string BenchFolder() {
  const std::string folder = "/tmp/vossik-loaders-bench-" + std::to_string(::getuid());
  std::filesystem::create_directories(folder);
  return folder;
}

void Put(std::vector<uint8_t>& b, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A BMP of `width` x `height` at `bits` (8 with a palette of its own, or 24), its
// pixels a noise of every colour, written a row at a time.
std::string LargePicture(const std::string& name, int32_t width, int32_t height, int bits) {
  const std::string path = BenchFolder() + "/" + name;
  const uint32_t stride = (static_cast<uint32_t>(width) * bits / 8 + 3) / 4 * 4;
  const uint32_t palette = bits == 8 ? 1024 : 0;
  const uint32_t offset = 14 + 40 + palette;
  const uint64_t size = offset + uint64_t{stride} * static_cast<uint32_t>(height);
  std::error_code error;
  if (std::filesystem::file_size(path, error) == size) return path;
  std::vector<uint8_t> head = {'B', 'M'};
  Put(head, static_cast<uint32_t>(size), 4);
  Put(head, 0, 4);
  Put(head, offset, 4);
  Put(head, 40, 4);
  Put(head, static_cast<uint32_t>(width), 4);
  Put(head, static_cast<uint32_t>(height), 4);
  Put(head, 1, 2);
  Put(head, static_cast<uint32_t>(bits), 2);
  for (int i = 0; i < 6; ++i) Put(head, 0, 4);
  for (uint32_t i = 0; i < palette / 4; ++i) Put(head, i * 0x010305u, 4);  // not the game's
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(head.data(), 1, head.size(), file);
  std::vector<uint8_t> row(stride);
  uint32_t noise = 12345;
  for (int32_t y = 0; y < height; ++y) {
    for (auto& byte : row) {
      noise = noise * 1103515245u + 12345u;
      byte = static_cast<uint8_t>(noise >> 16);
    }
    std::fwrite(row.data(), 1, row.size(), file);
  }
  std::fclose(file);
  return path;
}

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

// The largest pictures the loader accepts (2^24 pixels), a photograph of every
// colour: at their own size (16 MB of surface), and as the background and the icon.
void LoadLarge(benchmark::State& state, int bits, int32_t width, int32_t height) {
  const std::string path =
      LargePicture("largest" + std::to_string(bits) + ".bmp", 4096, 4096, bits);
  for (auto _ : state) benchmark::DoNotOptimize(platform::LoadBitmapFile(path, width, height));
}
void BM_LoadLargest24BitPicture(benchmark::State& state) {
  LoadLarge(state, 24, 4096, 4096);
}
BENCHMARK(BM_LoadLargest24BitPicture)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_LoadLargest8BitPicture(benchmark::State& state) {
  LoadLarge(state, 8, 4096, 4096);
}
BENCHMARK(BM_LoadLargest8BitPicture)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_LoadLargest24BitPictureAsTheBackground(benchmark::State& state) {
  LoadLarge(state, 24, 800, 600);
}
BENCHMARK(BM_LoadLargest24BitPictureAsTheBackground)->Unit(benchmark::kMillisecond);
void BM_LoadLargest24BitPictureAsTheIcon(benchmark::State& state) {
  LoadLarge(state, 24, 64, 64);
}
BENCHMARK(BM_LoadLargest24BitPictureAsTheIcon)->Unit(benchmark::kMillisecond);

// A camera's photograph, too large to load: refused from its header.
void BM_RefuseCameraPhoto(benchmark::State& state) {
  const std::string path = LargePicture("camera.bmp", 5000, 4000, 24);
  for (auto _ : state) {
    try {
      platform::LoadBitmapFile(path, 800, 600);
      state.SkipWithError("the photograph loaded");
    } catch (const platform::RuntimeError&) {
    }
  }
}
BENCHMARK(BM_RefuseCameraPhoto)->Unit(benchmark::kMicrosecond);

}  // namespace
