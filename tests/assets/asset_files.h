// Reading the generated data files back, independently of the generator: the
// bitmap and WAV headers as they are on disk, the pixels and the samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace asset_test {

std::string DataPath(const std::string& name);

struct Bitmap {
  // Headers, as stored.
  uint32_t fileSize = 0, dataOffset = 0, infoSize = 0, compression = 0, colours = 0, imageSize = 0;
  int32_t width = 0, height = 0;
  uint16_t planes = 0, bits = 0;
  std::vector<uint8_t> palette;  // 256 x (b, g, r, 0)
  std::size_t bytesOnDisk = 0;
  bool paddingZero = true;
  // Indices, top row first.
  std::vector<uint8_t> pixels;

  uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Throws std::runtime_error when the file is missing or too short for its headers.
Bitmap ReadBitmap(const std::string& name);

struct Wave {
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  std::vector<int16_t> samples;  // interleaved
  double Seconds() const { return channels ? samples.size() / double(channels) / rate : 0; }
};

Wave ReadWave(const std::string& name);

// Runs a shell command, returning what it printed on standard output.
std::string RunCommand(const std::string& command);

// The game's pictures: file name, size, and whether it is drawn keyed.
struct ExpectedPicture {
  std::string name;
  int width;
  int height;
  bool keyed;
};
const std::vector<ExpectedPicture>& AllPictures();
const std::vector<std::string>& AllSounds();

}  // namespace asset_test
