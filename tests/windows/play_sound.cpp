// Plays one of the game's sounds through the Windows host, as the game plays it,
// and stays until it is over and some more, so that the device plays out all it
// was given: play_sound.exe FILE.wav SECONDS_AFTER
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/formats/wav_reader.h"
#include "platform/host.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: play_sound FILE.wav SECONDS_AFTER\n");
    return 2;
  }
  try {
    const platform::WavSound wav = platform::LoadWavFile(argv[1]);
    const auto frames = static_cast<int>(wav.Frames());
    const auto host = platform::CreateGameHost({});
    platform::SetHost(host.get());
    host->OpenSound();
    const int32_t sound = host->LoadSound(argv[1]);
    host->PlaySound(sound, false);
    Sleep(static_cast<DWORD>(1000.0 * frames / wav.rate + 1000.0 * std::atof(argv[2])));
    host->ReleaseSound(sound);
    std::printf("%d frames at %d Hz\n", frames, wav.rate);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "play_sound: %s\n", error.what());
    return 1;
  }
  return 0;
}
