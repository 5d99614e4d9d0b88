/*
 * Decodes WAV sounds from memory or from a file into 8- or 16-bit samples. DecodeWav and
 * LoadWavFile differ only in the read callback they give Decode, which walks the chunk headers,
 * has ReadFormat check the format chunk, and fetches the samples last, after the length check.
 * To16 narrows the wider samples. Every refusal goes through Refuse, which raises an error and
 * does not return.
 */
#include "platform/formats/wav_reader.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

#include "platform/formats/file_read.h"
#include "platform/formats/little_endian.h"
#include "platform/runtime/runtime_error.h"

namespace platform {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Data sizes that a program writing to a pipe leaves in place of the real one.
constexpr uint32_t kStreamingSizes[] = {0x7FFFF000u, 0xFFFFFFFFu};

const std::string kSaveAs = "; save it as 16-bit PCM WAV, 1 or 2 channels";

// Filled by ReadFormat, which lets through 1 or 2 channels, and 8, 16, 24 or 32 bits, or exactly
// 32 when floating. Decode divides by the frame size these give, so it must never be zero.
struct Format {
  int32_t channels;
  int32_t bits;
  int32_t rate;
  bool floating;
};

// The formats players meet, by name; others by number.
std::string FormatName(uint16_t tag) {
  switch (tag) {
    case 0x0002:
      return "Microsoft ADPCM";
    case 0x0006:
      return "A-law";
    case 0x0007:
      return "mu-law";
    case 0x0011:
      return "IMA ADPCM";
    case 0x0031:
      return "GSM 6.10";
    case 0x0050:
      return "MPEG audio";
    case 0x0055:
      return "MP3";
    case 0x0160:
    case 0x0161:
    case 0x0162:
      return "Windows Media Audio";
    case 0x1610:
      return "AAC";
    case 0x674F:
    case 0x6750:
    case 0x6751:
      return "Ogg Vorbis";
    case 0xF1AC:
      return "FLAC";
    default:
      return "sound format " + std::to_string(tag);
  }
}

// One sample of 24 or 32 bits, or 32-bit float, as 16-bit.
int16_t To16(const uint8_t* at, const Format& f) {
  if (f.floating) {
    uint32_t bits =
        uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
    float value;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    // NaN fails both comparisons below and has no integer value to round to, so it becomes
    // silence.
    if (std::isnan(value)) return 0;
    if (value <= -1.0f) return -32768;
    if (value >= 1.0f) return 32767;
    // The ends are clamped above, so the product stays within 16 bits: 0.5 gives 16383.5, which
    // rounds to 16384.
    return static_cast<int16_t>(std::lround(value * 32767.0f));
  }
  // The top 16 bits of a 24- or 32-bit sample.
  const std::size_t top = static_cast<std::size_t>(f.bits / 8) - 2;
  // For 24 bits top is 1, for 32 bits it is 2. The 24-bit bytes 56 34 12 give 0x1234; the lowest
  // byte is dropped without rounding.
  return static_cast<int16_t>(uint16_t{at[top]} | uint16_t{at[top + 1]} << 8);
}

// Being noreturn, it lets the callers below carry on without a return or else after a failed
// check.
[[noreturn]] void Refuse(const std::string& name, const std::string& reason) {
  RaiseFileError(name, reason);
}

std::string Count(uint64_t n) {
  return std::to_string(n);
}

Format ReadFormat(const LittleEndian& in, std::size_t body, uint32_t size,
                  const std::string& name) {
  // The fields read below end at byte 16 (the bits per sample are at 14), so this check must come
  // before them.
  if (size < 16) Refuse(name, "not a WAV sound: a format chunk of " + Count(size) + " bytes");
  uint16_t tag = in.U16(body);
  // The extended form names its real format in the first two bytes of a GUID.
  if (tag == kFormatExtensible && size >= 40) tag = in.U16(body + 24);
  if (tag != kFormatPcm && tag != kFormatFloat) {
    Refuse(name, "unsupported: " + FormatName(tag) + kSaveAs);
  }
  // The rate stays 0 until its range has been checked.
  Format f{in.U16(body + 2), in.U16(body + 14), 0, tag == kFormatFloat};
  if (f.channels != 1 && f.channels != 2) {
    Refuse(name,
           "unsupported: " + Count(static_cast<uint32_t>(f.channels)) + " channels" + kSaveAs);
  }
  const bool known =
      f.floating ? f.bits == 32 : f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
  if (!known) {
    Refuse(name, "unsupported: " + Count(static_cast<uint32_t>(f.bits)) +
                     (f.floating ? "-bit floating-point samples" : " bits per sample") + kSaveAs);
  }
  // Compared while still unsigned: a value of 0x80000000 or more would turn negative as int32_t.
  const uint32_t rate = in.U32(body + 4);
  if (rate < kMinSoundRate || rate > kMaxSoundRate) {
    Refuse(name, "unsupported: a rate of " + Count(rate) +
                     " samples per second; save it at a rate from " + Count(kMinSoundRate) +
                     " to " + Count(kMaxSoundRate));
  }
  f.rate = static_cast<int32_t>(rate);
  return f;
}

// ", but an MP3" and the like, for a sound of another kind named .wav.
std::string OtherSoundKind(const LittleEndian& in) {
  if (in.Tag(0, "OggS")) return " but an Ogg";
  if (in.Tag(0, "fLaC")) return " but a FLAC";
  if (in.Tag(0, "FORM")) return " but an AIFF";
  // MP4 files begin with a 4-byte box size, so the mark stands at offset 4.
  if (in.Tag(4, "ftyp")) return " but an AAC or MP4";
  const bool id3 = in.Holds(0, 3) && in.U8(0) == 'I' && in.U8(1) == 'D' && in.U8(2) == '3';
  // An MPEG audio frame starts with eleven set bits: FF FB passes, since FB & E0 is E0.
  const bool frame = in.Holds(0, 2) && in.U8(0) == 0xFF && (in.U8(1) & 0xE0) == 0xE0;
  if (id3 || frame) return " but an MP3";
  return "";
}

// Reads `count` bytes at `offset` of the file; the caller keeps inside it.
using ReadBytes = std::function<std::span<const uint8_t>(uint64_t offset, std::size_t count)>;

// The sound in a file of `size` bytes: the chunks' headers first, then only the
// sound's own bytes, once its length is known to be within bounds.
WavSound Decode(uint64_t size, const ReadBytes& read, const std::string& name) {
  if (size == 0) Refuse(name, "empty file");
  // Only the first 12 bytes are read, but the full size goes along too, so that the Holds checks
  // in the loop below measure against the whole file.
  const LittleEndian in(read(0, static_cast<std::size_t>(std::min<uint64_t>(size, 12))),
                        static_cast<std::size_t>(size));
  if (!in.Tag(0, "RIFF") || !in.Tag(8, "WAVE")) {
    Refuse(name, "not a WAV sound" + OtherSoundKind(in) + kSaveAs);
  }
  // Taken before the loop, since LoadWavFile reuses one buffer and a later read may replace the
  // bytes behind `in`. For the same reason each chunk's size and tag are looked at before its body
  // is read.
  const uint32_t riffSize = in.U32(4);
  std::optional<Format> format;
  std::optional<std::pair<uint64_t, uint32_t>> data;  // where the sound starts, its bytes
  uint64_t at = 12;
  // Stops once both chunks are found, in either order, so whatever follows them is not looked at.
  // A repeated format chunk met before that replaces the earlier one.
  while (!(format && data) && in.Holds(at, 8)) {
    const LittleEndian chunk(read(at, 8));
    const uint64_t body = at + 8;
    uint32_t bytes = chunk.U32(4);
    const bool isData = chunk.Tag(0, "data");
    const bool streamed = isData && (bytes == kStreamingSizes[0] || bytes == kStreamingSizes[1]);
    // A placeholder size is taken at its word when the file really holds that many bytes.
    // Otherwise the rest of the file is shorter than `bytes`, so it fits in 32 bits.
    if (streamed && !in.Holds(body, bytes)) {
      bytes = static_cast<uint32_t>(size - body);  // the sound runs to the end of the file
    }
    if (!in.Holds(body, bytes)) {
      const std::string kind = isData ? "data" : chunk.Tag(0, "fmt ") ? "format" : "next";
      Refuse(name, "truncated: the " + kind + " chunk promises " + Count(bytes) +
                       (isData ? " bytes of sound" : " bytes") + ", the file holds " +
                       Count(size - body));
    }
    if (chunk.Tag(0, "fmt ")) {
      // 40 bytes are enough for every field ReadFormat uses; it still gets the chunk's full size,
      // which decides whether the extended form is complete.
      const LittleEndian body40(read(body, std::min<uint32_t>(bytes, 40)));
      format = ReadFormat(body40, 0, bytes, name);
    } else if (isData) {
      data = {body, bytes};
    }
    // A chunk of 5 bytes is followed by one pad byte, so the next header is at body + 6. The
    // 64-bit sum cannot wrap on a large chunk size.
    at = body + bytes + (bytes & 1u);  // chunks are padded to an even length
  }
  if (!format || !data) {
    // The RIFF size leaves out the 8 bytes of its own tag and size. It is consulted only when a
    // chunk was not found, to tell a file cut short from one that never had the chunk.
    const uint64_t promised = uint64_t{riffSize} + 8;
    const bool streamed = riffSize == kStreamingSizes[0] || riffSize == kStreamingSizes[1];
    if (promised > size && !streamed) {
      Refuse(name, "truncated: the header promises " + Count(promised) + " bytes, the file holds " +
                       Count(size));
    }
    Refuse(name,
           std::string("not a WAV sound: no ") + (format ? "data" : "format") + " chunk" + kSaveAs);
  }
  WavSound sound;
  sound.channels = format->channels;
  sound.bitsPerSample = format->bits <= 16 ? format->bits : 16;
  sound.rate = format->rate;
  // Stereo at 24 bits takes 6 bytes a frame in the file, though 4 once converted to 16 bits.
  const std::size_t fileFrameBytes = static_cast<std::size_t>(format->channels * format->bits / 8);
  const std::size_t frames = data->second / fileFrameBytes;
  // Checked before the samples are read, so an overlong sound costs no memory. At 48000 frames a
  // second the limit is 1440000 frames, and exactly that many still pass.
  if (frames > static_cast<uint64_t>(sound.rate) * kMaxSoundSeconds) {
    Refuse(name, "too long: " + Count(frames / static_cast<uint64_t>(sound.rate)) +
                     " seconds of sound; a sound may last at most " + Count(kMaxSoundSeconds) +
                     " seconds");
  }
  // A dangling part of a frame at the end is dropped, as players do.
  const auto samplesHeld = read(data->first, frames * fileFrameBytes);
  // Samples of 8 and 16 bits are already in the form WavSound holds, so they are copied unchanged.
  if (format->bits <= 16) {
    sound.samples.assign(samplesHeld.begin(), samplesHeld.end());
    return sound;
  }
  const std::size_t samples = frames * static_cast<std::size_t>(format->channels);
  const std::size_t sampleBytes = static_cast<std::size_t>(format->bits / 8);
  sound.samples.resize(samples * 2);
  for (std::size_t i = 0; i < samples; ++i) {
    // Unsigned, so that the shift below takes the high byte plainly; the low byte is stored first.
    const auto value = static_cast<uint16_t>(To16(samplesHeld.data() + i * sampleBytes, *format));
    sound.samples[2 * i] = static_cast<uint8_t>(value);
    sound.samples[2 * i + 1] = static_cast<uint8_t>(value >> 8);
  }
  return sound;
}

}  // namespace

WavSound DecodeWav(std::span<const uint8_t> file, const std::string& name) {
  return Decode(
      file.size(),
      [&](uint64_t offset, std::size_t count) {
        // A view into the caller's bytes, with no copy. subspan does not check its range; Decode
        // asks only for bytes that it has found to be inside the file.
        return file.subspan(static_cast<std::size_t>(offset), count);
      },
      name);
}

WavSound LoadWavFile(const std::string& path) {
  try {
    const DataFile file(path);
    // Shared by all the reads of one load, so a span returned by the callback is good only until
    // the next read.
    std::vector<uint8_t> buffer;
    return Decode(
        file.size(),
        [&](uint64_t offset, std::size_t count) {
          file.ReadAt(offset, count, buffer);
          return std::span<const uint8_t>(buffer);
        },
        path);
  } catch (const std::bad_alloc&) {
    RaiseOutOfMemory(path);
  }
}

}  // namespace platform
