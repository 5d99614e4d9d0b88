/*
 * Turns a stereo sound into a 44-byte header followed by interleaved left and right samples, built
 * in memory and saved in one go.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>

#include "byte_writer.h"

namespace art {
namespace {

int16_t ToPcm(float v) {
  // Clamping comes before the scaling, so the cast cannot overflow: 1.0 gives 32767 and -1.0 gives
  // -32767.
  const double s = std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767.0;
  return static_cast<int16_t>(std::lround(s));
}

}  // namespace

void WriteWav(const std::string& path, const Sound& sound) {
  // The shorter channel sets the length, so neither is read past its end.
  const std::size_t frames = std::min(sound.left.size(), sound.right.size());
  const uint32_t dataSize = static_cast<uint32_t>(frames * 4);
  ByteWriter b;
  b.Bytes("RIFF");
  // This size leaves out the first 8 bytes: 100 frames make 400 data bytes and 436 here.
  b.U32(36 + dataSize);
  b.Bytes("WAVE");
  b.Bytes("fmt ");
  b.U32(16);
  b.U16(1);  // PCM
  b.U16(2);
  b.U32(kSampleRate);
  b.U32(kSampleRate * 4);
  b.U16(4);
  b.U16(16);
  b.Bytes("data");
  b.U32(dataSize);
  for (std::size_t i = 0; i < frames; ++i) {
    b.U16(static_cast<uint16_t>(ToPcm(sound.left[i])));
    b.U16(static_cast<uint16_t>(ToPcm(sound.right[i])));
  }
  b.Save(path);
}

}  // namespace art
