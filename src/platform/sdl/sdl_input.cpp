// Keyboard by keyboard code (set-1 scan codes, as the game knows them), latched
// so that a tap shorter than a frame is seen; game controllers as keys and
// pointer; the pointer in game pixels, through the letterbox.
#include <algorithm>
#include <cmath>

#include "platform/behaviour/layer.h"
#include "platform/picture/screen_size.h"
#include "platform/sdl/sdl_host.h"
#include "platform/shared/key_table.h"

namespace platform {

uint8_t KeyCodeOf(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return behaviour::LetterKeyCode(static_cast<char>(key.sym));
  }
  return KeyCodeFromUsbUsage(key.scancode);  // SDL's scancodes are USB usages
}

// Runs as SDL queues each event, also inside the SDL_PumpEvents of a keyboard
// read, so every press reaches the latch while the events stay queued for the
// message pump.
int SdlHost::WatchEvent(void* host, SDL_Event* event) {
  static_cast<SdlHost*>(host)->LatchEvent(*event);
  return 0;
}

void SdlHost::LatchEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) break;
      const uint8_t code = KeyCodeOf(event.key.keysym);
      if (code == 0 || behaviour::Layer::IsHostKey(code)) break;
      if (event.type == SDL_KEYDOWN) {
        latch_.Press(code);
      } else {
        latch_.Release(code);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      // Keys let go while another window has the keyboard never come back as releases.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) latch_.ReleaseAll();
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      controllerKeys_.Button(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, latch_);
      break;
    case SDL_CONTROLLERAXISMOTION:
      controllerKeys_.Axis(event.caxis.axis, event.caxis.value, latch_);
      break;
    default:
      break;
  }
}

void SdlHost::OpenKeyboard() {}

void SdlHost::ReadKeyboard(KeyboardState& state) {
  SDL_PumpEvents();  // the latest presses and releases reach the latch
  latch_.Read(state);
}

void SdlHost::CloseKeyboard() {
  latch_.ReleaseAll();
}

// Starts the controller subsystem once, then opens every controller plugged in
// and closes those pulled out; runs again on each hot-plug event.
void SdlHost::OpenControllers() {
  if (!controllersOpen_) {
    controllersOpen_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;  // play on without
  }
  for (auto it = controllers_.begin(); it != controllers_.end();) {
    if (SDL_GameControllerGetAttached(it->second) == SDL_FALSE) {
      SDL_GameControllerClose(it->second);
      it = controllers_.erase(it);
      controllerKeys_.ReleaseAll(latch_);
    } else {
      ++it;
    }
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i) == SDL_FALSE) continue;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    if (controllers_.count(id) != 0) continue;
    if (SDL_GameController* pad = SDL_GameControllerOpen(i)) controllers_[id] = pad;
  }
}

void SdlHost::MoveControllerPointer() {
  const uint32_t now = SDL_GetTicks();
  const uint32_t elapsed = now - lastPointerMove_;
  lastPointerMove_ = now;
  if (!controllerKeys_.PointerMoving() || window_ == nullptr || elapsed > 250) return;
  const Box fit = scaler_.Fit();
  int wx = 0, wy = 0;
  SDL_GetMouseState(&wx, &wy);
  // The stick's speed is in game pixels; the window's pixels are the letterbox's.
  const double scale = static_cast<double>(fit.width) / kGameWidth;
  const double dx = controllerKeys_.PointerVelocityX() * elapsed / 1000 * scale;
  const double dy = controllerKeys_.PointerVelocityY() * elapsed / 1000 * scale;
  const int x = std::clamp(static_cast<int>(std::lround(wx + dx)), fit.x, fit.x + fit.width - 1);
  const int y = std::clamp(static_cast<int>(std::lround(wy + dy)), fit.y, fit.y + fit.height - 1);
  if (x != wx || y != wy) SDL_WarpMouseInWindow(window_, x, y);
}

void SdlHost::ShowPointer(bool show) {
  SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

Point SdlHost::PointerPosition() {
  int wx = 0, wy = 0;
  SDL_GetMouseState(&wx, &wy);
  const PixelTarget& shown = scaler_.Target();
  if (window_ == nullptr || shown.pixels == nullptr) return {wx, wy};
  // Window coordinates to the window's pixels (they differ on high-DPI screens) to game pixels.
  int winW = 1, winH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  const double px = static_cast<double>(wx) * shown.width / std::max(winW, 1);
  const double py = static_cast<double>(wy) * shown.height / std::max(winH, 1);
  return ToGamePixels(px, py, scaler_.Fit());
}

}  // namespace platform
