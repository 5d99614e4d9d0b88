// Sound buffers on SDL_mixer: one mixer channel per buffer, so playing a buffer
// again restarts it and different sounds mix together. The files are read by the
// game's own WAV loader and converted here to the device's format.
#include <algorithm>
#include <memory>

#include "platform/runtime/runtime_error.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/sdl_host.h"
#include "platform/formats/wav_reader.h"

namespace platform {
namespace {

struct AudioStreamDeleter {
  void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

// The sound's samples in the device's format, rate and channel count.
std::vector<Uint8> ToDeviceFormat(const WavSound& sound, const std::string& path) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) RaiseCallFailed("sound is not set up");
  const SDL_AudioFormat from = sound.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  std::unique_ptr<SDL_AudioStream, AudioStreamDeleter> stream(
      SDL_NewAudioStream(from, static_cast<Uint8>(sound.channels), sound.rate, format,
                         static_cast<Uint8>(channels), rate));
  // SDL refuses to be given no samples at all: an empty sound puts nothing.
  if (!stream ||
      (!sound.samples.empty() && SDL_AudioStreamPut(stream.get(), sound.samples.data(),
                                                    static_cast<int>(sound.samples.size())) != 0) ||
      SDL_AudioStreamFlush(stream.get()) != 0) {
    RaiseFileError(path, std::string("cannot convert the sound: ") + SDL_GetError());
  }
  // One frame of silence stands in for a sound with no samples, which the mixer refuses.
  const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  std::vector<Uint8> out(
      static_cast<std::size_t>(std::max(SDL_AudioStreamAvailable(stream.get()), frameBytes)),
      format == AUDIO_U8 ? 0x80 : 0);
  if (SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size())) < 0) {
    RaiseFileError(path, std::string("cannot convert the sound: ") + SDL_GetError());
  }
  return out;
}

}  // namespace

void SdlHost::OpenSound() {
  const QuietStderr quiet;  // the failure is told in the game's own line
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    RaiseCallFailed(std::string("cannot start the audio system: ") + SDL_GetError());
  }
  // 23 ms of buffer keeps the throw and the thud well inside the 100 ms frame they
  // belong to, and wakes the mixer half as often as 12 ms would.
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
    RaiseCallFailed(std::string("cannot open the sound device: ") + Mix_GetError());
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
    const std::string why = Mix_GetError();
    Mix_CloseAudio();
    RaiseCallFailed("the sound device did not open: " + why);
  }
  audioOpen_ = true;
  Mix_AllocateChannels(16);
}

int32_t SdlHost::LoadSound(const std::string& path) {
  const WavSound sound = LoadWavFile(path);
  if (!audioOpen_) {
    // No device: the file has been checked, and the buffer plays silence.
    chunks_[nextBuffer_] = nullptr;
    return nextBuffer_++;
  }
  std::vector<Uint8> samples = ToDeviceFormat(sound, path);
  // The chunk plays from `samples`, which stays in samples_ until the chunk is freed.
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
  if (chunk == nullptr) RaiseFileError(path, Mix_GetError());
  const int32_t id = nextBuffer_++;
  if (Mix_AllocateChannels(-1) <= id) Mix_AllocateChannels(id + 1);
  samples_[id] = std::move(samples);
  chunks_[id] = chunk;
  return id;
}

// The step that asks for a sound runs a whole frame's wait before the frame that
// shows it: the sound waits for that frame's flip (StartFrameSounds).
void SdlHost::PlaySound(int32_t buffer, bool looping) {
  const auto found = chunks_.find(buffer);
  if (found == chunks_.end()) RaiseCallFailed("sound buffer is not loaded");
  if (found->second == nullptr) return;
  frameSounds_.push_back({buffer, looping});
}

void SdlHost::StartFrameSounds() {
  std::vector<FrameSound> starting;
  starting.swap(frameSounds_);
  for (const FrameSound& sound : starting) {
    const auto found = chunks_.find(sound.buffer);
    if (found == chunks_.end() || found->second == nullptr) continue;  // released meanwhile
    // Playing on a busy channel starts it over, which is what the game wants.
    if (Mix_PlayChannel(sound.buffer, found->second, sound.looping ? -1 : 0) == -1) {
      RaiseCallFailed(std::string("cannot play a sound: ") + Mix_GetError());
    }
  }
}

void SdlHost::ReleaseSound(int32_t buffer) {
  const auto found = chunks_.find(buffer);
  if (found == chunks_.end()) return;
  if (found->second != nullptr) {
    Mix_HaltChannel(buffer);
    Mix_FreeChunk(found->second);
  }
  chunks_.erase(found);
  samples_.erase(buffer);
}

}  // namespace platform
