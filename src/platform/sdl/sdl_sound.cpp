// Sound buffers on SDL_mixer: one mixer channel per buffer, so playing a buffer
// again restarts it and different sounds mix together. The files are read by the
// game's own WAV loader and converted here to the device's format.
#include <algorithm>
#include <future>
#include <memory>

#include "platform/formats/wav_reader.h"
#include "platform/runtime/runtime_error.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/sdl_host.h"

namespace platform {
namespace {

struct AudioStreamDeleter {
  void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

using AudioStream = std::unique_ptr<SDL_AudioStream, AudioStreamDeleter>;

// A stream from the sound's format to the device's: made when the file is
// loaded, so a format the device cannot take fails the sound set-up.
AudioStream DeviceStream(const WavSound& sound, const std::string& path) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) RaiseCallFailed("sound is not set up");
  const SDL_AudioFormat from = sound.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  AudioStream stream(SDL_NewAudioStream(from, static_cast<Uint8>(sound.channels), sound.rate,
                                        format, static_cast<Uint8>(channels), rate));
  if (!stream) RaiseFileError(path, std::string("cannot convert the sound: ") + SDL_GetError());
  return stream;
}

// The sound's samples through `stream`, in the device's format, rate and
// channel count. Resampling all nine sounds takes tens of milliseconds, so it
// runs beside the start-up instead of before the first frame.
std::vector<Uint8> Convert(AudioStream stream, const WavSound& sound, const std::string& path,
                           Uint16 format, int rate, int channels) {
  const auto fail = [&path] {
    RaiseFileError(path, std::string("cannot convert the sound: ") + SDL_GetError());
  };
  // SDL refuses to be given no samples at all: an empty sound puts nothing.
  if (!sound.samples.empty() && SDL_AudioStreamPut(stream.get(), sound.samples.data(),
                                                   static_cast<int>(sound.samples.size())) != 0) {
    fail();
  }
  // SDL 2.26's resampler keeps its last block of output back, and a flush drops
  // it, which cut every sound's last 23 ms. Silence fed after the sound pushes
  // that block out; then exactly the sound's own length is taken.
  const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  const int64_t wanted = sound.Frames() * rate / sound.rate * frameBytes;
  const std::vector<Uint8> silence(static_cast<std::size_t>(1024 * sound.FrameBytes()),
                                   sound.bitsPerSample == 8 ? 0x80 : 0);
  for (int pushes = 0; SDL_AudioStreamAvailable(stream.get()) < wanted; ++pushes) {
    if (pushes == 64 ||
        SDL_AudioStreamPut(stream.get(), silence.data(), static_cast<int>(silence.size())) != 0) {
      fail();
    }
  }
  // One frame of silence stands in for a sound with no samples, which the mixer refuses.
  std::vector<Uint8> out(static_cast<std::size_t>(std::max<int64_t>(wanted, frameBytes)),
                         format == AUDIO_U8 ? 0x80 : 0);
  if (wanted > 0 && SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(wanted)) < 0) {
    fail();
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
  ApplySoundLevel(-1);
}

int32_t SdlHost::LoadSound(const std::string& path) {
  WavSound sound = LoadWavFile(path);
  if (!audioOpen_) {
    // No device: the file has been checked, and the buffer plays silence.
    chunks_[nextBuffer_] = nullptr;
    return nextBuffer_++;
  }
  AudioStream stream = DeviceStream(sound, path);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  const int32_t id = nextBuffer_++;
  if (Mix_AllocateChannels(-1) <= id) Mix_AllocateChannels(id + 1);
  chunks_[id] = nullptr;  // made when its samples are ready (ReadyChunk)
  converting_[id] =
      std::async(std::launch::async, [stream = std::move(stream), sound = std::move(sound), path,
                                      format, rate, channels]() mutable {
        return Convert(std::move(stream), sound, path, format, rate, channels);
      });
  return id;
}

// The buffer's chunk, once its samples are converted (waiting for them if need be).
Mix_Chunk* SdlHost::ReadyChunk(int32_t buffer) {
  const auto pending = converting_.find(buffer);
  if (pending != converting_.end()) {
    std::future<std::vector<Uint8>> samples = std::move(pending->second);
    converting_.erase(pending);
    std::vector<Uint8>& kept = samples_[buffer] = samples.get();
    // The chunk plays from `kept`, which stays in samples_ until the chunk is freed.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(kept.data(), static_cast<Uint32>(kept.size()));
    if (chunk == nullptr) RaiseCallFailed(std::string("cannot load a sound: ") + Mix_GetError());
    chunks_[buffer] = chunk;
  }
  const auto found = chunks_.find(buffer);
  return found != chunks_.end() ? found->second : nullptr;
}

void SdlHost::WaitForConversions() {
  for (auto& [buffer, samples] : converting_) samples.wait();
}

void SdlHost::PlaySound(int32_t buffer, bool looping) {
  const auto found = chunks_.find(buffer);
  if (found == chunks_.end()) RaiseCallFailed("sound buffer is not loaded");
  if (!audioOpen_) return;  // silent buffers
  layer_.AskSound(buffer, looping);
}

void SdlHost::StartSound(int32_t buffer, bool looping) {
  Mix_Chunk* chunk = ReadyChunk(buffer);
  if (chunk == nullptr) return;  // released meanwhile
  ApplySoundLevel(buffer);       // a channel added since has the mixer's full volume
  // Playing on a busy channel starts it over, which is what the game wants.
  if (Mix_PlayChannel(buffer, chunk, looping ? -1 : 0) == -1) {
    RaiseCallFailed(std::string("cannot play a sound: ") + Mix_GetError());
  }
}

void SdlHost::ReleaseSound(int32_t buffer) {
  layer_.ForgetSound(buffer);
  const auto pending = converting_.find(buffer);
  if (pending != converting_.end()) {
    pending->second.wait();  // its samples are dropped unplayed, failed or not
    converting_.erase(pending);
  }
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
