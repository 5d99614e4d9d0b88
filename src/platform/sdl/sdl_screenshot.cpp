// F12: the frame on screen saved as a PNG in the player's own data folder. The
// key is the host's: the game's keyboard never sees it.
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/formats/file_read.h"
#include "platform/formats/png_writer.h"
#include "platform/picture/screen_size.h"
#include "platform/sdl/sdl_host.h"

namespace platform {
namespace {

// vossik-20261222-193012.png, or -2, -3, ... when several come in one second.
std::string FreeScreenshotName(const std::string& folder) {
  const std::time_t now = std::time(nullptr);
  // Stays "now" when the local time cannot be had, giving vossik-now.png and then
  // vossik-now-2.png.
  char stamp[32] = "now";
  if (const std::tm* local = std::localtime(&now)) {
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", local);
  }
  const std::string base = folder + "vossik-" + stamp;
  std::string path = base + ".png";
  std::error_code error;
  // With an error code passed, a failed look at the folder counts as "not there" instead of
  // throwing, so the loop ends with the current name.
  for (int n = 2; std::filesystem::exists(path, error); ++n) {
    path = base + "-" + std::to_string(n) + ".png";
  }
  return path;
}

}  // namespace

bool IsScreenshotKey(SDL_Scancode key) {
  return key == SDL_SCANCODE_F12;
}

// True means the event is used up here. Releases and repeats of the key are swallowed too, but
// only the first press saves, so holding it down gives one picture.
bool SdlHost::HandleScreenshotKey(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  if (!IsScreenshotKey(event.key.keysym.scancode)) return false;
  if (event.type == SDL_KEYUP || event.key.repeat != 0) return true;
  // The pixels are copied whole into a surface of the game's size below, so their count must match
  // it exactly.
  if (!hasFrame_ || scaler_.Shown().size() != std::size_t{kGameWidth * kGameHeight}) {
    std::fprintf(stderr, "vossik: no frame is on screen yet to save\n");
    return true;
  }
  // SDL ends this path with a separator, so the file name is joined straight on; the string is
  // SDL's to free.
  char* folder = SDL_GetPrefPath("", "vossik");
  if (folder == nullptr) {
    std::fprintf(stderr, "vossik: no folder to save the screenshot in: %s\n", SDL_GetError());
    return true;
  }
  const std::string path = FreeScreenshotName(folder);
  SDL_free(folder);
  Surface shown(kGameWidth, kGameHeight, "screenshot");
  shown.pixels = scaler_.Shown();
  // Cleared so that an error left by an earlier call is not told as the cause.
  errno = 0;
  if (WritePng(path, shown)) {
    std::fprintf(stderr, "vossik: screenshot saved as %s\n", path.c_str());
  } else {
    const std::string cause = errno != 0 ? ErrnoWords(errno) : "the write failed";
    std::fprintf(stderr, "vossik: cannot save the screenshot %s: %s\n", path.c_str(),
                 cause.c_str());
  }
  return true;
}

}  // namespace platform
