// Interim: reads the generated 16-bit PCM files until the shared WAV loader is in.
#pragma once
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "platform/runtime_error.h"
namespace platform {
struct WavSound {
  std::vector<int16_t> samples;
  int frames = 0, channels = 2, rate = 22050;
};
inline WavSound DecodeWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) RaiseFileError(path, "no such file");
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), {});
  WavSound w;
  w.channels = b[22];
  w.rate = b[24] | b[25] << 8 | b[26] << 16;
  size_t n = (b.size() - 44) / 2;
  w.samples.resize(n);
  for (size_t i = 0; i < n; ++i) w.samples[i] = int16_t(b[44 + 2 * i] | b[45 + 2 * i] << 8);
  w.frames = int(n / w.channels);
  return w;
}
}  // namespace platform
