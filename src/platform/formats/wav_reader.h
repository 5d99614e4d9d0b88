// WAV sounds, read by the game's own loader: RIFF/WAVE with PCM samples of 8, 16,
// 24 or 32 bits or 32-bit floating point (the last three made 16-bit), one or two
// channels, at any common rate. The chunk sizes are checked against the file's own
// length before anything is allocated; a file cut short is refused, not played in
// part, but one written to a pipe (its data size left at a placeholder) plays to
// the end of the file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

inline constexpr int32_t kMinSoundRate = 1000;
inline constexpr int32_t kMaxSoundRate = 384000;
// Nine sounds of this length, kept at a 48 kHz 16-bit stereo device's format, take
// about 50 MB.
inline constexpr int64_t kMaxSoundSeconds = 30;

struct WavSound {
  int32_t channels = 0;          // 1 or 2, interleaved
  int32_t bitsPerSample = 0;     // 8 (unsigned) or 16 (signed, little-endian)
  int32_t rate = 0;              // frames per second
  std::vector<uint8_t> samples;  // whole frames, as stored in the file

  int32_t FrameBytes() const { return channels * bitsPerSample / 8; }
  int64_t Frames() const {
    return FrameBytes() == 0 ? 0 : static_cast<int64_t>(samples.size()) / FrameBytes();
  }
};

// Decodes a WAV file held in memory. Raises a RuntimeError "name: reason"
// ("not a WAV sound", "truncated: the data chunk promises N bytes of sound, the
// file holds M", "unsupported: IMA ADPCM; save it as ...", ...).
WavSound DecodeWav(std::span<const uint8_t> file, const std::string& name);

// Reads and decodes the file at `path`; raises "path: reason".
WavSound LoadWavFile(const std::string& path);

}  // namespace platform
