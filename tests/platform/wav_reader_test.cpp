/*
 * Checks the WAV decoder on files built in memory. FormatChunk and Chunk make the parts, Wav joins
 * them behind a RIFF header, and Decode passes the bytes on under the name "s.wav", which must
 * then open each refusal. Damaged files come from good ones by cutting them or by overwriting a
 * size field. When the format chunk comes first, the RIFF size is at byte 4, the data size at byte
 * 40 and the sound starts at byte 44.
 */
#include "platform/formats/wav_reader.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/byte_fixture.h"

namespace {

using test_support::Bytes;

// Makes a format chunk with the plain 16-byte body; tag 1 is PCM. The bytes per frame are a
// whole-number division: two channels of 16 bits give 4, while one channel of 4 bits gives 0.
Bytes FormatChunk(uint32_t channels, uint32_t bits, uint32_t rate, uint32_t tag = 1) {
  const uint32_t block = channels * bits / 8;
  Bytes b;
  b.Tag("fmt ").U32(16).U16(tag).U16(channels).U32(rate).U32(rate * block).U16(block).U16(bits);
  return b;
}

Bytes Chunk(const char* id, const std::vector<uint8_t>& body) {
  Bytes b;
  b.Tag(id).U32(static_cast<uint32_t>(body.size()));
  b.data.insert(b.data.end(), body.begin(), body.end());
  // RIFF chunks start at even offsets. The padding is not counted in the size written above: a
  // body of 3 bytes says 3 and takes up 4.
  if (body.size() % 2 == 1) b.U8(0);
  return b;
}

// RIFF/WAVE around the given chunks, in order.
Bytes Wav(const std::vector<Bytes>& chunks) {
  Bytes b;
  b.Tag("RIFF").U32(0).Tag("WAVE");
  for (const Bytes& c : chunks) b.data.insert(b.data.end(), c.data.begin(), c.data.end());
  // The RIFF size leaves out the first eight bytes, the tag and the field itself, and is known
  // only once the chunks are in place, so it is written over the 0 put there first.
  b.Put32At(4, static_cast<uint32_t>(b.data.size() - 8));
  return b;
}

platform::WavSound Decode(const Bytes& file) {
  return platform::DecodeWav(file.data, "s.wav");
}

}  // namespace

TEST(WavDecode, PcmFormsKeepTheirSamplesAndFormat) {
  const std::vector<uint8_t> stereo16 = {1, 2, 3, 4, 5, 6, 7, 8};
  const auto a = Decode(Wav({FormatChunk(2, 16, 22050), Chunk("data", stereo16)}));
  EXPECT_EQ(a.channels, 2);
  EXPECT_EQ(a.bitsPerSample, 16);
  EXPECT_EQ(a.rate, 22050);
  EXPECT_EQ(a.samples, stereo16);
  // Eight bytes at two channels of two bytes each are two frames.
  EXPECT_EQ(a.Frames(), 2);

  // 8-bit mono behind an odd-sized chunk, which is padded to an even length.
  const std::vector<uint8_t> mono8 = {0x80, 0x90, 0x70};
  const auto b =
      Decode(Wav({Chunk("LIST", {'a', 'b', 'c'}), FormatChunk(1, 8, 11025), Chunk("data", mono8)}));
  EXPECT_EQ(b.channels, 1);
  EXPECT_EQ(b.bitsPerSample, 8);
  EXPECT_EQ(b.rate, 11025);
  EXPECT_EQ(b.samples, mono8);

  // The extended format header naming PCM in its GUID.
  Bytes extended;
  extended.Tag("fmt ").U32(40).U16(0xFFFE).U16(1).U32(8000).U32(16000).U16(2).U16(16);
  // The extension is 22 bytes long: valid bits, a channel mask and a 16-byte GUID. The GUID starts
  // with the real format tag, here 1, and its other 14 bytes are left zero, so the file decodes
  // only if the tag alone decides. Together with the 16 plain bytes and the length field this
  // makes the 40 declared above.
  extended.U16(22).U16(16).U32(0).U16(1).Fill(14);
  EXPECT_EQ(Decode(Wav({extended, Chunk("data", {1, 2})})).rate, 8000);
}

TEST(WavDecode, HalfAFrameAtTheEndIsDropped) {
  // A frame is 2 * 2 = 4 bytes, so six bytes hold one frame and a half.
  const auto s = Decode(Wav({FormatChunk(2, 16, 44100), Chunk("data", {1, 2, 3, 4, 5, 6})}));
  EXPECT_EQ(s.samples, (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(WavDecode, BadFilesAreRefusedWithTheReason) {
  // This file has 12 + 24 + 8 + 400 = 444 bytes. Cut to 222, it holds 222 - 44 = 178 bytes of
  // sound; cut to 20, it ends right after the header of the format chunk; cut to 36, it ends right
  // after that chunk, and the broken promise of the RIFF size is reported, not the lack of a data
  // chunk.
  const Bytes good = Wav({FormatChunk(2, 16, 22050), Chunk("data", std::vector<uint8_t>(400, 7))});
  Bytes floatFormat = FormatChunk(2, 64, 22050, 3);
  Bytes shortFormat;
  // The chunk is consistent in itself, 14 bytes declared and 14 written, but it ends before the
  // bits per sample.
  shortFormat.Tag("fmt ").U32(14).U16(1).U16(2).U32(22050).U32(88200).U16(4);
  struct Case {
    const char* what;
    Bytes file;
    std::string reason;
  };
  // Tag 0x1234 is reported in decimal, as 4660. In the last case 30001 bytes at 1000 a second are
  // just over the limit, and the message gives the length in whole seconds, so it says 30.
  const Case cases[] = {
      {"empty", Bytes{}, "empty file"},
      {"random", Bytes{}.Tag("OggS").Fill(60, 0x33), "not a WAV sound"},
      {"cut in half", good.Cut(good.data.size() / 2),
       "truncated: the data chunk promises 400 bytes of sound, the file holds 178"},
      {"cut in the format chunk", good.Cut(20), "truncated: the format chunk promises 16 bytes"},
      {"cut before the data", good.Cut(36), "truncated: the header promises 444 bytes"},
      {"huge data size", Bytes(good).Put32At(40, 0xFFFFFFFEu),
       "truncated: the data chunk promises 4294967294 bytes"},
      {"no format", Wav({Chunk("data", {1, 2})}), "not a WAV sound: no format chunk"},
      {"no data", Wav({FormatChunk(1, 8, 8000)}), "not a WAV sound: no data chunk"},
      {"short format", Wav({shortFormat, Chunk("data", {1, 2})}), "a format chunk of 14 bytes"},
      {"64-bit floating point", Wav({floatFormat, Chunk("data", {1, 2})}),
       "unsupported: 64-bit floating-point samples; save it as 16-bit PCM WAV, 1 or 2 channels"},
      {"IMA ADPCM", Wav({FormatChunk(1, 4, 8000, 0x11), Chunk("data", {1, 2})}),
       "unsupported: IMA ADPCM; save it as 16-bit PCM WAV, 1 or 2 channels"},
      {"MP3", Wav({FormatChunk(2, 0, 44100, 0x55), Chunk("data", {1, 2})}), "unsupported: MP3;"},
      {"an unknown format", Wav({FormatChunk(1, 16, 8000, 0x1234), Chunk("data", {1, 2})}),
       "unsupported: sound format 4660; save it as"},
      {"20 bits", Wav({FormatChunk(1, 20, 8000), Chunk("data", {1, 2, 3})}),
       "unsupported: 20 bits per sample; save it as"},
      {"six channels", Wav({FormatChunk(6, 16, 8000), Chunk("data", {1, 2})}),
       "unsupported: 6 channels; save it as"},
      {"rate 0", Wav({FormatChunk(1, 8, 0), Chunk("data", {1})}),
       "unsupported: a rate of 0 samples per second; save it at a rate from 1000 to 384000"},
      {"too long", Wav({FormatChunk(1, 8, 1000), Chunk("data", std::vector<uint8_t>(30001))}),
       "too long: 30 seconds of sound; a sound may last at most 30 seconds"},
  };
  for (const Case& c : cases) {
    const std::string message = test_support::RefusalOf([&] { Decode(c.file); });
    // The file name must open the message; the reason may stand anywhere after it, since advice on
    // how to save the file can follow.
    EXPECT_EQ(message.rfind("s.wav: ", 0), 0u) << c.what << ": " << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
  }
}

TEST(WavDecode, WiderAndFloatingPointSamplesAreMadeSixteenBit) {
  const std::vector<int16_t> want = {0, 32767, -32768, 0x1234, -2};
  auto bytesOf = [](const std::vector<int16_t>& v) {
    std::vector<uint8_t> b;
    for (int16_t s : v) {
      b.push_back(static_cast<uint8_t>(s));
      // Shifting the unsigned value brings in zeros from the top: -2 is 0xFFFE and is written as
      // FE FF.
      b.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
    }
    return b;
  };
  // The same samples with a low byte (or two) below them, and as floats.
  std::vector<uint8_t> pcm24, pcm32, float32;
  // 1.5 must be held at 32767, and -1.0 must reach the lowest value, -32768. The other two survive
  // either scale: 4660 / 32767 times 32768 is about 4660.14 and still becomes 0x1234.
  const float floats[] = {0.0f, 1.5f, -1.0f, 0x1234 / 32767.0f, -2 / 32767.0f};
  for (std::size_t i = 0; i < want.size(); ++i) {
    const auto v = static_cast<uint16_t>(want[i]);
    // Samples are stored low byte first, so the extra bytes go in front: 0x1234 becomes AB 34 12.
    // They must be cut off and not rounded: -2 with AB below it is about -1.33, which would round
    // to -1.
    pcm24.insert(pcm24.end(), {0xAB, static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)});
    pcm32.insert(pcm32.end(), {0xCD, 0xAB, static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)});
    uint32_t bits;
    // Copying the bytes gets at the bit pattern without breaking the aliasing rules, and the
    // shifts then write it low byte first on any host.
    std::memcpy(&bits, &floats[i], 4);
    for (int k = 0; k < 4; ++k) float32.push_back(static_cast<uint8_t>(bits >> (8 * k)));
  }
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"24-bit PCM", Wav({FormatChunk(1, 24, 8000), Chunk("data", pcm24)})},
      {"32-bit PCM", Wav({FormatChunk(1, 32, 8000), Chunk("data", pcm32)})},
      {"32-bit float", Wav({FormatChunk(1, 32, 8000, 3), Chunk("data", float32)})},
  };
  for (const auto& c : cases) {
    const auto s = Decode(c.file);
    EXPECT_EQ(s.bitsPerSample, 16) << c.what;
    EXPECT_EQ(s.samples, bytesOf(want)) << c.what;
  }
}

TEST(WavDecode, ASoundWrittenToAPipePlaysToTheEndOfTheFile) {
  // A writer that cannot seek back leaves such values in both size fields, so the sound has to run
  // to the end of the file. In the refusals above, 0xFFFFFFFE stands in the data size alone,
  // beside a correct RIFF size, and counts as truncation.
  for (uint32_t placeholder : {0x7FFFF000u, 0xFFFFFFFFu}) {
    Bytes file = Wav({FormatChunk(1, 16, 8000), Chunk("data", {1, 2, 3, 4, 5, 6})});
    file.Put32At(4, placeholder).Put32At(40, placeholder);
    EXPECT_EQ(Decode(file).samples, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6})) << placeholder;
    // The writer stopped in the middle of a frame.
    EXPECT_EQ(Decode(file.Cut(file.data.size() - 1)).samples, (std::vector<uint8_t>{1, 2, 3, 4}))
        << placeholder;
  }
}
