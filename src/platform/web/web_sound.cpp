// Sound buffers on Web Audio: each buffer's samples become one AudioBuffer,
// made once at load; a play starts a fresh source on it and stops the one
// before, so playing a sounding buffer again starts it over.
#include <emscripten.h>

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

// One AudioBuffer from planar float samples (channel after channel); 0 when
// the browser refuses it.
EM_JS(int, AudioMakeBuffer, (int id, const float* planar, int frames, int channels, int rate), {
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
  Module.vossikSounds.set(id, {buffer, source : null});
  return 1;
});

EM_JS(int, AudioPlay, (int id, int looping), {
  const audio = VossikPage.audio();
  const sound = Module.vossikSounds.get(id);
  if (!sound) return 0;
  if (sound.source) {
    try {
      sound.source.stop();
    } catch (e) {
    }
    sound.source.disconnect();
  }
  const source = audio.createBufferSource();
  source.buffer = sound.buffer;
  source.loop = looping != 0;
  source.connect(VossikPage.output());  // through the page's mute
  source.start();
  sound.source = source;
  return 1;
});

EM_JS(void, AudioRelease, (int id), {
  const sounds = Module.vossikSounds;
  const sound = sounds && sounds.get(id);
  if (!sound) return;
  if (sound.source) {
    try {
      sound.source.stop();
    } catch (e) {
    }
    sound.source.disconnect();
  }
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

}  // namespace

void WebHost::OpenSound() {
  if (AudioReady() == 0) RaiseCallFailed("this browser has no Web Audio");
  soundOpen_ = true;
}

int32_t WebHost::LoadSound(const std::string& path) {
  if (!soundOpen_) RaiseCallFailed("sound is not set up");
  // Decoded once, by the game's own loader, so a bad file fails here as on every host.
  const WavSound wav = LoadWavFile(path);
  const int32_t id = nextBuffer_++;
  const std::vector<float> planar = PlanarSamples(wav);
  if (AudioMakeBuffer(id, planar.data(), static_cast<int>(wav.Frames()), wav.channels, wav.rate) ==
      0) {
    RaiseFileError(path, "the browser cannot play this sound");
  }
  soundNames_[id] = BaseName(path);
  return id;
}

void WebHost::PlaySound(int32_t buffer, bool looping) {
  const auto found = soundNames_.find(buffer);
  if (found == soundNames_.end() || AudioPlay(buffer, looping ? 1 : 0) == 0) {
    RaiseCallFailed("sound buffer is not loaded");
  }
  PageNoteSound(found->second.c_str());
}

void WebHost::ReleaseSound(int32_t buffer) {
  AudioRelease(buffer);
  soundNames_.erase(buffer);
}

}  // namespace platform
