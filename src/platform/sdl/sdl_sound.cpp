// Sound buffers on SDL_mixer: one mixer channel per buffer, so playing a buffer
// again restarts it and different sounds mix together.
#include "platform/runtime_error.h"
#include "platform/sdl/sdl_host.h"

namespace platform {

void SdlHost::OpenSound() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    RaiseCallFailed(std::string("cannot start the audio system: ") + SDL_GetError());
  }
  // A small buffer keeps the throw and the thud on the frame they belong to.
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 512) != 0) {
    RaiseCallFailed(std::string("cannot open the sound device: ") + Mix_GetError());
  }
  audioOpen_ = true;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
    RaiseCallFailed(std::string("the sound device did not open: ") + Mix_GetError());
  }
  Mix_AllocateChannels(16);
}

int32_t SdlHost::LoadSound(const std::string& path) {
  if (!audioOpen_) RaiseCallFailed("sound is not set up");
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) RaiseFileError(path, Mix_GetError());
  const int32_t id = nextBuffer_++;
  if (Mix_AllocateChannels(-1) <= id) Mix_AllocateChannels(id + 1);
  chunks_[id] = chunk;
  return id;
}

void SdlHost::PlaySound(int32_t buffer, bool looping) {
  const auto found = chunks_.find(buffer);
  if (found == chunks_.end()) RaiseCallFailed("sound buffer is not loaded");
  // Playing on a busy channel starts it over, which is what the game wants.
  if (Mix_PlayChannel(buffer, found->second, looping ? -1 : 0) == -1) {
    RaiseCallFailed(std::string("cannot play a sound: ") + Mix_GetError());
  }
}

void SdlHost::ReleaseSound(int32_t buffer) {
  const auto found = chunks_.find(buffer);
  if (found == chunks_.end()) return;
  Mix_HaltChannel(buffer);
  Mix_FreeChunk(found->second);
  chunks_.erase(found);
}

}  // namespace platform
