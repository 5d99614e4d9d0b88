#include "platform/sdl/sdl_host.h"

#include <cstdio>
#include <cstdlib>

#include "platform/behaviour/screenshot_file.h"

#include "platform/sdl/sdl_x11.h"

namespace platform {
namespace {

// F12's folder: the player's data folder by the desktop's rules where there are
// such rules, SDL's own elsewhere.
std::string ScreenshotFolder() {
#if defined(__unix__) && !defined(__APPLE__)
  return behaviour::PlayerDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#else
  char* folder = SDL_GetPrefPath("", "vossik");
  if (folder == nullptr) return "";
  std::string path(folder);
  SDL_free(folder);
  return path;
#endif
}

}  // namespace

std::unique_ptr<Host> CreateGameHost(const GameHostSettings& settings) {
  return std::make_unique<SdlHost>(settings);
}

SdlHost::SdlHost(const GameHostSettings& settings)
    : settings_(settings),
      kept_(DesktopSettingsPlace(settings.settingsFile)),
      started_(std::chrono::steady_clock::now()),
      layer_({.focusPause = settings.focusPause,
              .clock = [] { return SDL_GetTicks(); },
              .screenshotFolder = ScreenshotFolder,
              .wallClock = {},
              // The first frame is on screen: now there is time to look for controllers.
              .frameEnd = {.startSound = [this](int32_t buffer,
                                                bool looping) { StartSound(buffer, looping); },
                           .endKeyFrame = [this] { latch_.EndFrame(); },
                           .firstFrameShown =
                               [this] {
                                 if (!controllersOpen_) OpenControllers();
                               }},
              .markOnPicture = true}) {
  LoadSettings();
  stats_.NoteStart(std::chrono::duration<double>(started_.time_since_epoch()).count());
}

SdlHost::~SdlHost() {
  FinishPreparing();
  // A failure that ended the game with no message of its own (a bad picture)
  // reaches a player who started it from the desktop's menu too.
  ShowUntoldFailure();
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
