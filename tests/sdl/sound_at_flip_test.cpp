// A sound the game asks for starts when the frame that asked is shown, not a
// frame's wait earlier, when the step runs.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "platform/sdl/sdl_host.h"
#include "support/fixture_data.h"

namespace {

// A host with its display and sound open on SDL's offscreen video and dummy audio.
std::unique_ptr<platform::SdlHost> OpenHost() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto host = std::make_unique<platform::SdlHost>(platform::GameHostSettings{});
  host->CreateForm({});
  host->OpenDisplay();
  host->OpenSound();
  return host;
}

TEST(SoundAtFlipTest, ASoundStartsWithTheFrameThatAskedForIt) {
  const std::string wav = test_support::MakeTempFolder("sound-at-flip") + "/long.wav";
  test_support::WriteWav(wav, 22050);  // long enough to be still sounding when looked at
  const auto opened = OpenHost();
  platform::SdlHost& host = *opened;
  const int32_t first = host.LoadSound(wav);
  const int32_t second = host.LoadSound(wav);
  const platform::Surface frame(800, 600);

  host.PlaySound(first, false);
  host.PlaySound(second, false);
  EXPECT_EQ(Mix_Playing(first), 0) << "started before its frame was shown";
  host.Present(frame);
  EXPECT_EQ(Mix_Playing(first), 1);
  EXPECT_EQ(Mix_Playing(second), 1);

  // A sound released before its frame is shown never starts.
  Mix_HaltChannel(-1);
  host.PlaySound(first, false);
  host.ReleaseSound(first);
  host.Present(frame);
  EXPECT_EQ(Mix_Playing(first), 0);
  // Nothing asked for, nothing started by the next frame.
  host.Present(frame);
  EXPECT_EQ(Mix_Playing(second), 0);
  host.CloseDisplay();
}

// Sounds are converted to the device's format beside the start-up: one asked
// for plays all of its samples, and one released or left unplayed while still
// converting is dropped without harm.
TEST(SoundAtFlipTest, ASoundConvertedBesideTheStartPlaysWhole) {
  const std::string wav = test_support::MakeTempFolder("sound-converted") + "/second.wav";
  test_support::WriteWav(wav, 22050);  // one second at 22050 Hz
  const auto opened = OpenHost();
  platform::SdlHost& host = *opened;
  const int32_t released = host.LoadSound(wav);
  const int32_t played = host.LoadSound(wav);
  host.LoadSound(wav);  // never played: the host's end waits for it
  host.ReleaseSound(released);
  host.PlaySound(played, false);
  host.Present(platform::Surface(800, 600));

  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  const double second = double(rate) * channels * SDL_AUDIO_BITSIZE(format) / 8;
  const Mix_Chunk* chunk = Mix_GetChunk(played);
  ASSERT_NE(chunk, nullptr);
  EXPECT_EQ(chunk->alen, second);  // the resampler's last block included
  host.CloseDisplay();
}

}  // namespace
