// What the game tells the player: one line on stderr for each report, and the
// game's message box. The box waits for a click, so it is shown only where a
// player can click it: not to a terminal (which has the line already), not on a
// display driver without a screen, and SIGTERM still ends the game while it shows.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/sdl/sdl_host.h"

namespace platform {
namespace {

bool PlayerCanClickABox() {
  if (::isatty(STDERR_FILENO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver != nullptr &&
      (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
    return false;
  }
  return true;
}

}  // namespace

void SdlHost::ReportError(const std::string& line) {
  std::fprintf(stderr, "vossik: %s\n", line.c_str());
  lastReport_ = line;
}

void SdlHost::ShowMessage(const std::string& text) {
  std::fprintf(stderr, "vossik: %s\n", text.c_str());
  if (!PlayerCanClickABox()) return;
  // Out of full screen first, so the box is not hidden behind the game.
  if (window_ != nullptr) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_HideWindow(window_);
  }
  // SDL turns SIGTERM into a quit event that the box never reads: let it end the process.
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  const std::string box = lastReport_.empty() ? text : lastReport_ + "\n\n" + text;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Vossik", box.c_str(), nullptr);
}

}  // namespace platform
