/*
 * Turns the bytes of a WAV file into PCM samples with their channels, depth and rate, or raises an
 * error that names the file. The decoder checks the RIFF header, walks the chunks until it has
 * both a format and data, then keeps the whole frames. Every refusal leaves by a call that never
 * returns, so the code after a check relies on what it established.
 */
#include "platform/wav_file.h"

#include <optional>

#include "platform/file_read.h"
#include "platform/little_endian.h"
#include "platform/runtime_error.h"

namespace platform {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

struct Format {
  int32_t channels;
  int32_t bits;
  int32_t rate;
};

[[noreturn]] void Refuse(const std::string& name, const std::string& reason) {
  RaiseFileError(name, reason);
}

std::string Count(uint64_t n) {
  return std::to_string(n);
}

Format ReadFormat(const LittleEndian& in, std::size_t body, uint32_t size,
                  const std::string& name) {
  if (size < 16) Refuse(name, "not a WAV sound: a format chunk of " + Count(size) + " bytes");
  // An extensible chunk shorter than 40 bytes keeps its 0xFFFE tag and is refused as format 65534.
  uint16_t tag = in.U16(body);
  // The extended form names its real format in the first two bytes of a GUID.
  if (tag == kFormatExtensible && size >= 40) tag = in.U16(body + 24);
  if (tag != kFormatPcm) Refuse(name, "unsupported: sound format " + Count(tag) + " (not PCM)");
  Format f{in.U16(body + 2), in.U16(body + 14), 0};
  if (f.channels != 1 && f.channels != 2) {
    Refuse(name, "unsupported: " + Count(static_cast<uint32_t>(f.channels)) + " channels");
  }
  if (f.bits != 8 && f.bits != 16) {
    Refuse(name, "unsupported: " + Count(static_cast<uint32_t>(f.bits)) + " bits per sample");
  }
  // Checked while still unsigned, so a huge rate is refused here rather than turning negative in
  // the cast.
  const uint32_t rate = in.U32(body + 4);
  if (rate < kMinSoundRate || rate > kMaxSoundRate) {
    Refuse(name, "unsupported: a rate of " + Count(rate) + " samples per second");
  }
  f.rate = static_cast<int32_t>(rate);
  return f;
}

}  // namespace

WavSound DecodeWav(std::span<const uint8_t> file, const std::string& name) {
  const LittleEndian in(file);
  if (in.size() == 0) Refuse(name, "empty file");
  if (!in.Tag(0, "RIFF") || !in.Tag(8, "WAVE")) Refuse(name, "not a WAV sound");
  std::optional<Format> format;
  std::optional<std::span<const uint8_t>> data;
  std::size_t at = 12;
  // Format and data may come in either order; chunks after the second of them are never looked at.
  while (!(format && data) && in.Holds(at, 8)) {
    const std::size_t body = at + 8;
    const uint32_t size = in.U32(at + 4);
    const bool isData = in.Tag(at, "data");
    // This comes before the chunk is read, since its size is only the file's claim.
    if (!in.Holds(body, size)) {
      const std::string chunk = isData ? "data" : in.Tag(at, "fmt ") ? "format" : "next";
      Refuse(name, "truncated: the " + chunk + " chunk promises " + Count(size) +
                       (isData ? " bytes of sound" : " bytes") + ", the file holds " +
                       Count(in.size() - body));
    }
    if (in.Tag(at, "fmt ")) {
      format = ReadFormat(in, body, size, name);
    } else if (isData) {
      data = in.Bytes(body, size);
    }
    // A 5-byte chunk at 12 has its body at 20, so the next header is at 26, not 25.
    at = body + size + (size & 1u);  // chunks are padded to an even length
  }
  if (!format || !data) {
    // The header's size leaves out its own first 8 bytes; adding them in 64 bits keeps a size near
    // 2^32 from wrapping.
    const uint64_t promised = uint64_t{in.U32(4)} + 8;
    if (promised > in.size()) {
      Refuse(name, "truncated: the header promises " + Count(promised) + " bytes, the file holds " +
                       Count(in.size()));
    }
    Refuse(name, std::string("not a WAV sound: no ") + (format ? "data" : "format") + " chunk");
  }
  WavSound sound;
  sound.channels = format->channels;
  sound.bitsPerSample = format->bits;
  sound.rate = format->rate;
  const std::size_t frameBytes = static_cast<std::size_t>(sound.FrameBytes());
  // Division rounds down: 10 bytes in frames of 4 make 2 frames, and 8 bytes are kept.
  const std::size_t frames = data->size() / frameBytes;
  if (frames > static_cast<uint64_t>(sound.rate) * kMaxSoundSeconds) {
    Refuse(name,
           "too long: " + Count(frames / static_cast<uint64_t>(sound.rate)) + " seconds of sound");
  }
  // A dangling part of a frame at the end is dropped, as players do.
  sound.samples.assign(data->begin(),
                       data->begin() + static_cast<std::ptrdiff_t>(frames * frameBytes));
  return sound;
}

WavSound LoadWavFile(const std::string& path) {
  return DecodeWav(ReadDataFile(path), path);
}

}  // namespace platform
