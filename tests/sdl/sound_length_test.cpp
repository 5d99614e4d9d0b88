// Each of the game's nine sounds, played by the SDL host through SDL's disk audio
// driver, lasts as long as its file: from its first audible sample to its last.
// A resampler that keeps back its last output would cut every sound short and end
// the short ones in a click.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "platform/formats/wav_reader.h"
#include "platform/sdl/sdl_host.h"
#include "support/fixture_data.h"

namespace {

// A sample this far from silence (1/1000 of full scale, -60 dB) is heard. A quiet
// tail that wavers round that level is measured at half of it as well: the
// resampler may move such a crossing, never a loud part.
constexpr int kAudible = 33;

struct Span {
  int64_t first = -1;  // frame of the first audible sample, -1 if none
  int64_t last = -1;   // frame of the last
};

// Span of interleaved signed 16-bit frames at least `audible` from silence.
Span AudibleSpan(const int16_t* samples, int64_t frames, int channels, int audible) {
  Span span;
  for (int64_t f = 0; f < frames; ++f) {
    for (int c = 0; c < channels; ++c) {
      if (std::abs(samples[f * channels + c]) >= audible) {
        if (span.first < 0) span.first = f;
        span.last = f;
      }
    }
  }
  return span;
}

// Plays `wav` alone on a host whose device writes into `raw`, until it has ended.
void PlayToDisk(const std::string& wav, const std::string& raw, int* rate, int* channels) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);  // a buffer a millisecond: faster than real time
  auto host = std::make_unique<platform::SdlHost>(platform::GameHostSettings{});
  host->CreateForm({});
  host->OpenDisplay();
  host->OpenSound();
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(rate, &format, channels), 0);
  ASSERT_EQ(format, AUDIO_S16SYS);
  const int32_t buffer = host->LoadSound(wav);
  host->PlaySound(buffer, false);
  host->Present(platform::Surface(800, 600));
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Mix_Playing(buffer) != 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(Mix_Playing(buffer), 0) << wav << " did not end";
  // A few more buffers of what followed the sound.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  host->CloseDisplay();
}

TEST(SoundLengthTest, EverySoundPlaysToItsLastSample) {
  const std::string folder = test_support::MakeTempFolder("sound-length");
  for (const std::string& name : test_support::GameSounds()) {
    SCOPED_TRACE(name);
    const std::string wav = std::string(VOSSIK_DATA_DIR) + "/" + name;
    const platform::WavSound file = platform::LoadWavFile(wav);
    ASSERT_EQ(file.bitsPerSample, 16);
    const auto* fileSamples = reinterpret_cast<const int16_t*>(file.samples.data());
    const Span held = AudibleSpan(fileSamples, file.Frames(), file.channels, kAudible);
    const Span heldQuiet = AudibleSpan(fileSamples, file.Frames(), file.channels, kAudible / 2);
    ASSERT_GE(held.first, 0) << "the file is silent";

    const std::string raw = folder + "/" + name + ".raw";
    int rate = 0, channels = 0;
    PlayToDisk(wav, raw, &rate, &channels);
    std::ifstream in(raw, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    const int64_t frames = static_cast<int64_t>(bytes.size()) / (2 * channels);
    const auto* deviceSamples = reinterpret_cast<const int16_t*>(bytes.data());
    const Span heard = AudibleSpan(deviceSamples, frames, channels, kAudible);
    const Span heardQuiet = AudibleSpan(deviceSamples, frames, channels, kAudible / 2);
    ASSERT_GE(heard.first, 0) << "nothing reached the device";

    const auto ms = [](const Span& s, int perSecond) {
      return 1000.0 * double(s.last - s.first + 1) / perSecond;
    };
    // Within one frame of the file and one of the device.
    const double frame = 1000.0 / file.rate + 1000.0 / rate;
    EXPECT_GE(ms(heardQuiet, rate), ms(held, file.rate) - frame)
        << "played " << ms(heardQuiet, rate) << " ms of " << ms(held, file.rate) << " ms";
    EXPECT_LE(ms(heard, rate), ms(heldQuiet, file.rate) + frame)
        << "played " << ms(heard, rate) << " ms, the file holds " << ms(heldQuiet, file.rate);
    // The sound ended before the recording did: its tail was not lost in the device.
    EXPECT_LT(heard.last + 1, frames);
  }
}

}  // namespace
