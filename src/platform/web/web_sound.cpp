// Sound buffers on Web Audio: each buffer's samples become one AudioBuffer,
// made once at load; the page plays it when the frame that asked for it is
// drawn (a fresh source each play, stopping the one before, so playing a
// sounding buffer again starts it over). A buffer let go while it sounds, as the
// program ends after a click, is heard to its end; only a loop stops. The data
// folder's sounds are made before the game starts (vossik_prepare_sounds, while
// the page shows its card), so the start click does not wait for them.
#include <emscripten.h>

#include <dirent.h>

#include <cstdint>
#include <vector>

#include "platform/formats/wav_reader.h"
#include "platform/runtime/runtime_error.h"
#include "platform/web/web_host.h"

namespace platform {
namespace {

EM_JS(int, AudioReady, (), {
  const audio = VossikPage.audio();
  if (!audio) return 0;
  Module.vossikSounds = Module.vossikSounds || new Map();
  return 1;
});

// One AudioBuffer from planar float samples (channel after channel), kept for
// the file at path; 0 when the browser refuses it.
EM_JS(int, AudioMakeBuffer,
      (const char* path, const float* planar, int frames, int channels, int rate), {
        const audio = VossikPage.audio();
        let buffer;
        try {
          buffer = audio.createBuffer(channels, Math.max(frames, 1), rate);
        } catch (e) {
          return 0;
        }
        for (let c = 0; c < channels; ++c) {
          const from = (planar >> 2) + c * frames;
          buffer.copyToChannel(HEAPF32.subarray(from, from + frames), c);
        }
        Module.vossikMadeSounds = Module.vossikMadeSounds || new Map();
        Module.vossikMadeSounds.set(UTF8ToString(path), buffer);
        return 1;
      });

// The buffer made for path becomes sound id; 0 if none was made.
EM_JS(int, AudioTakeBuffer, (int id, const char* path), {
  const made = Module.vossikMadeSounds;
  const buffer = made && made.get(UTF8ToString(path));
  if (!buffer) return 0;
  Module.vossikSounds.set(id, {buffer, source : null});
  return 1;
});

// The page plays and lets go of the host's sounds ({buffer, source}).
EM_JS(void, AudioPlay, (int id, int looping), {
  const sound = Module.vossikSounds.get(id);
  if (sound) VossikPage.playSound(sound, looping != 0);
});

EM_JS(void, AudioRelease, (int id), {
  const sounds = Module.vossikSounds;
  const sound = sounds && sounds.get(id);
  if (!sound) return;
  VossikPage.releaseSound(sound);
  sounds.delete(id);
});

EM_JS(void, PageNoteSound, (const char* name), { VossikPage.noteSound(UTF8ToString(name)); });

// Interleaved PCM as stored in the file (8-bit unsigned or 16-bit signed
// little-endian) to floats of -1..1, one channel after the other.
std::vector<float> PlanarSamples(const WavSound& wav) {
  const std::size_t frames = wav.Frames();
  const int channels = wav.channels;
  const int bytes = wav.bitsPerSample / 8;
  std::vector<float> out(frames * channels);
  for (std::size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) {
      const uint8_t* at = wav.samples.data() + (i * channels + c) * bytes;
      out[c * frames + i] =
          bytes == 1 ? (at[0] - 128) / 128.0f : static_cast<int16_t>(at[0] | at[1] << 8) / 32768.0f;
    }
  }
  return out;
}

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Decoded by the game's own loader, so a file that fails here fails the same
// way when the game loads it; false then.
bool MakeBuffer(const std::string& path) {
  const WavSound wav = LoadWavFile(path);
  const std::vector<float> planar = PlanarSamples(wav);
  return AudioMakeBuffer(path.c_str(), planar.data(), static_cast<int>(wav.Frames()), wav.channels,
                         wav.rate) != 0;
}

}  // namespace

// Called by the page once the game's files are in: every sound of the data
// folder made ready. A file that cannot be made is left for the game's own load
// to report.
extern "C" EMSCRIPTEN_KEEPALIVE void vossik_prepare_sounds() {
  if (AudioReady() == 0) return;
  const std::string folder = "/data/";
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".wav") != 0) continue;
    try {
      MakeBuffer(folder + name);
    } catch (const RuntimeError&) {
    }
  }
  closedir(dir);
}

void WebHost::OpenSound() {
  if (AudioReady() == 0) RaiseCallFailed("this browser has no Web Audio");
  soundOpen_ = true;
}

int32_t WebHost::LoadSound(const std::string& path) {
  if (!soundOpen_) RaiseCallFailed("sound is not set up");
  // Made before the start when the page could, else now; either way decoded by
  // the game's own loader, so a bad file fails here as on every host.
  const int32_t id = nextBuffer_++;
  if (AudioTakeBuffer(id, path.c_str()) == 0 &&
      (!MakeBuffer(path) || AudioTakeBuffer(id, path.c_str()) == 0)) {
    RaiseFileError(path, "the browser cannot play this sound");
  }
  soundNames_[id] = BaseName(path);
  return id;
}

// Noted for the page now, in the pass that asks; heard with the pass's frame.
void WebHost::PlaySound(int32_t buffer, bool looping) {
  const auto found = soundNames_.find(buffer);
  if (found == soundNames_.end()) RaiseCallFailed("sound buffer is not loaded");
  layer_.AskSound(buffer, looping);
  PageNoteSound(found->second.c_str());
}

void WebHost::StartSound(int32_t buffer, bool looping) {
  AudioPlay(buffer, looping ? 1 : 0);  // a buffer let go is forgotten before
}

void WebHost::ReleaseSound(int32_t buffer) {
  layer_.ForgetSound(buffer);
  AudioRelease(buffer);
  soundNames_.erase(buffer);
}

}  // namespace platform
