#include "platform/sdl/sdl_host.h"

namespace platform {

SdlHost::SdlHost() = default;

SdlHost::~SdlHost() {
  for (auto& [channel, chunk] : chunks_) {
    if (chunk == nullptr) continue;  // a silent buffer
    Mix_HaltChannel(channel);
    Mix_FreeChunk(chunk);
  }
  chunks_.clear();
  if (audioOpen_) Mix_CloseAudio();
  DestroyDisplay();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

}  // namespace platform
