// Keyboard by keyboard code (set-1 scan codes, as the game knows them) and the
// pointer in game pixels, through the letterbox.
#include <algorithm>
#include <utility>

#include "platform/key_table.h"

#include "platform/sdl/sdl_host.h"

namespace platform {

void SdlHost::OpenKeyboard() {}

void SdlHost::ReadKeyboard(KeyboardState& state) {
  SDL_PumpEvents();  // the freshest state, as a poll of the device would give
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  state.fill(0);
  for (const KeyRow& key : KeyTable()) {
    if (IsScreenshotKey(static_cast<SDL_Scancode>(key.usbUsage))) continue;
    if (keys[key.usbUsage] != 0) state[key.code] = 0x80;  // SDL's scancodes are USB usages
  }
}

void SdlHost::CloseKeyboard() {}

void SdlHost::ShowPointer(bool show) {
  SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

Point SdlHost::PointerPosition() {
  int wx = 0, wy = 0;
  SDL_GetMouseState(&wx, &wy);
  if (renderer_ == nullptr || window_ == nullptr) return {wx, wy};
  // Window coordinates to output pixels (they differ on high-DPI screens) to game pixels.
  int winW = 1, winH = 1, outW = 1, outH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const double px = static_cast<double>(wx) * outW / std::max(winW, 1);
  const double py = static_cast<double>(wy) * outH / std::max(winH, 1);
  return ToGamePixels(px, py, Letterbox());
}

}  // namespace platform
