/*
 * Loads a data file whole and picks header fields out of its bytes at fixed offsets. ReadBitmap
 * and ReadWave both get their bytes from Load, which finds the file through DataPath, and decode
 * them with U16 and U32, which throw rather than read past the end. The shell helper and the lists
 * of expected assets are independent of that path.
 */
#include "asset_files.h"

#include <cstdlib>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "support/fixture_data.h"

namespace asset_test {
namespace {

std::vector<uint8_t> Load(const std::string& name) {
  std::ifstream in(DataPath(name), std::ios::binary);
  if (!in) throw std::runtime_error("missing " + DataPath(name));
  return {std::istreambuf_iterator<char>(in), {}};
}

// Assembled byte by byte, lowest first, so the result does not depend on the machine's byte order:
// 36 04 00 00 gives 0x436, or 1078.
uint32_t U32(const std::vector<uint8_t>& d, std::size_t at) {
  if (at + 4 > d.size()) throw std::runtime_error("file too short");
  return uint32_t{d[at]} | uint32_t{d[at + 1]} << 8 | uint32_t{d[at + 2]} << 16 |
         uint32_t{d[at + 3]} << 24;
}
uint16_t U16(const std::vector<uint8_t>& d, std::size_t at) {
  if (at + 2 > d.size()) throw std::runtime_error("file too short");
  return static_cast<uint16_t>(d[at] | d[at + 1] << 8);
}

}  // namespace

std::string DataPath(const std::string& name) {
  // Another data folder can be measured in place of the build's (tools/shots/art_review.sh
  // measures the tunes of an older build so).
  const char* other = std::getenv("VOSSIK_MEASURE_DATA");
  return std::string(other != nullptr ? other : VOSSIK_DATA_DIR) + "/" + name;
}

Bitmap ReadBitmap(const std::string& name) {
  const std::vector<uint8_t> d = Load(name);
  // 54 bytes are the 14-byte file header and a 40-byte info header, enough for the fixed offsets
  // read below, the last of which ends at 50.
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M')
    throw std::runtime_error(name + " is not a bitmap");
  Bitmap b;
  b.bytesOnDisk = d.size();
  b.fileSize = U32(d, 2);
  b.dataOffset = U32(d, 10);
  b.infoSize = U32(d, 14);
  b.width = static_cast<int32_t>(U32(d, 18));
  b.height = static_cast<int32_t>(U32(d, 22));
  b.planes = U16(d, 26);
  b.bits = U16(d, 28);
  b.compression = U32(d, 30);
  b.imageSize = U32(d, 34);
  b.colours = U32(d, 46);
  // Other depths and empty or top-down (negative height) pictures come back with headers only.
  // Their pixels are empty, so At must not be called on them.
  if (b.bits != 8 || b.width <= 0 || b.height <= 0) return b;
  b.palette.assign(d.begin() + 14 + b.infoSize, d.begin() + 14 + b.infoSize + 1024);
  // Stored rows are padded to a multiple of 4 bytes: a width of 10 gives 13 & ~3 = 12, and a width
  // of 8 stays 8.
  const std::size_t stride = (static_cast<std::size_t>(b.width) + 3) & ~std::size_t{3};
  // This one check covers every read in the row loop, padding included.
  if (b.dataOffset + stride * b.height > d.size())
    throw std::runtime_error(name + ": pixel rows cut short");
  b.pixels.resize(static_cast<std::size_t>(b.width) * b.height);
  for (int32_t row = 0; row < b.height; ++row) {
    // Bottom-up: the first row stored is the picture's last.
    const std::size_t at = b.dataOffset + stride * row;
    // With a height of 10, stored row 0 goes to y 9 and stored row 9 to y 0.
    const int32_t y = b.height - 1 - row;
    for (int32_t x = 0; x < b.width; ++x)
      b.pixels[static_cast<std::size_t>(y) * b.width + x] = d[at + x];
    // Once a non-zero padding byte is met the flag stays false for the whole picture.
    for (std::size_t x = b.width; x < stride; ++x) b.paddingZero = b.paddingZero && d[at + x] == 0;
  }
  return b;
}

Wave ReadWave(const std::string& name) {
  const std::vector<uint8_t> d = Load(name);
  if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF" ||
      std::string(d.begin() + 8, d.begin() + 12) != "WAVE") {
    throw std::runtime_error(name + " is not a WAV file");
  }
  Wave w;
  // Chunks start after the 12-byte RIFF header, each with a 4-byte id and a 4-byte size. Ids other
  // than these two are stepped over, and fewer than 8 bytes left at the end are ignored.
  for (std::size_t at = 12; at + 8 <= d.size();) {
    const std::string id(d.begin() + at, d.begin() + at + 4);
    const uint32_t size = U32(d, at + 4);
    if (id == "fmt ") {
      w.format = U16(d, at + 8);
      w.channels = U16(d, at + 10);
      w.rate = U32(d, at + 12);
      w.bits = U16(d, at + 22);
    } else if (id == "data") {
      // Stops at the chunk's end or the file's, whichever comes first, and drops an odd last byte:
      // a size of 5 gives two samples.
      for (std::size_t i = 0; i + 1 < size && at + 8 + i + 1 < d.size(); i += 2) {
        w.samples.push_back(static_cast<int16_t>(U16(d, at + 8 + i)));
      }
    }
    // RIFF pads odd chunks with a byte that their size leaves out, so a size of 5 moves on by 14.
    at += 8 + size + (size & 1);
  }
  return w;
}

// The exit status is dropped, and a pipe that cannot be opened gives the same empty string as a
// silent command.
std::string RunCommand(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  return out;
}

const std::vector<ExpectedPicture>& AllPictures() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<ExpectedPicture> all = [] {
    std::vector<ExpectedPicture> p;
    for (const auto& f : test_support::GamePictures()) {
      p.push_back({f.name, f.width, f.height, f.keyed()});
    }
    return p;
  }();
  return all;
}

const std::vector<std::string>& AllSounds() {
  return test_support::GameSounds();
}

}  // namespace asset_test
