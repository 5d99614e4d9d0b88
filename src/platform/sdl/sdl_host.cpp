#include "platform/sdl/sdl_host.h"

#include <cstdio>

#include "platform/sdl/sdl_x11.h"

namespace platform {

std::unique_ptr<Host> CreateGameHost(const GameHostSettings& settings) {
  return std::make_unique<SdlHost>(settings);
}

SdlHost::SdlHost(const GameHostSettings& settings)
    : settings_(settings), started_(std::chrono::steady_clock::now()) {
  stats_.NoteStart(std::chrono::duration<double>(started_.time_since_epoch()).count());
}

SdlHost::~SdlHost() {
  FinishPreparing();
  WaitForConversions();
  for (auto& [channel, chunk] : chunks_) {
    if (chunk == nullptr) continue;  // a silent buffer
    Mix_HaltChannel(channel);
    Mix_FreeChunk(chunk);
  }
  chunks_.clear();
  if (audioOpen_) Mix_CloseAudio();
  for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
  SDL_DelEventWatch(&SdlHost::WatchEvent, this);
  if (standIn_ != nullptr) SDL_FreeSurface(standIn_);
  if (icon_ != nullptr) SDL_FreeSurface(icon_);
  // SDL would wait for ever for a destroyed window to be unmapped; the process
  // ends now and lets the display go with it.
  if (!windowGone_) {
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SettleX11();
    SDL_Quit();
  }
  if (settings_.stats) std::fputs(stats_.Report(ProcessCpuSeconds()).c_str(), stdout);
}

}  // namespace platform
