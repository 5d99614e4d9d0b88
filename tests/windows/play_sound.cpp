// Plays one of the game's sounds through the Windows host, as the game plays it:
// asked for, then started with the frame shown after it (and not before: that
// fails). It stays until the sound is over and some more, so that the device
// plays out all it was given: play_sound.exe FILE.wav SECONDS_AFTER [PAUSE_AT_MS PAUSE_FOR_MS]
// With a pause, the host's hold stops the sound PAUSE_AT_MS after its start and
// starts it again PAUSE_FOR_MS later.
// First: it brings windows.h and takes back its PlaySound macro before host.h.
#include "platform/win32/win32_host.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/formats/wav_reader.h"
#include "platform/host.h"
#include "platform/picture/screen_size.h"
#include "platform/picture/surface.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: play_sound FILE.wav SECONDS_AFTER [PAUSE_AT_MS PAUSE_FOR_MS]\n");
    return 2;
  }
  try {
    const platform::WavSound wav = platform::LoadWavFile(argv[1]);
    const auto frames = static_cast<int>(wav.Frames());
    const auto host = platform::CreateGameHost({});
    platform::SetHost(host.get());
    auto& windows = dynamic_cast<platform::Win32Host&>(*host);
    host->CreateForm({});  // never shown: its frame only ends
    host->OpenDisplay();
    host->OpenSound();
    const int32_t sound = host->LoadSound(argv[1]);
    host->PlaySound(sound, false);
    if (windows.Sounding(sound)) {
      std::fprintf(stderr, "play_sound: the sound started before its frame was shown\n");
      return 1;
    }
    host->Present(platform::Surface(platform::kGameWidth, platform::kGameHeight));
    if (argc == 5) {
      Sleep(static_cast<DWORD>(std::atoi(argv[3])));
      windows.PauseSounds(true);
      Sleep(static_cast<DWORD>(std::atoi(argv[4])));
      windows.PauseSounds(false);
    }
    Sleep(static_cast<DWORD>(1000.0 * frames / wav.rate + 1000.0 * std::atof(argv[2])));
    host->ReleaseSound(sound);
    std::printf("%d frames at %d Hz\n", frames, wav.rate);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "play_sound: %s\n", error.what());
    return 1;
  }
  return 0;
}
