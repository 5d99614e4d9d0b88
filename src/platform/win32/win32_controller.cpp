// Game controllers through XInput, looked up at run time (xinput1_4 on Windows 10
// and 11, xinput9_1_0 before), so that the game needs no DLL of its own and runs
// on where there is none. Read at every pump; a controller may come and go.
#include <cmath>

#include "platform/win32/win32_host.h"
#include "platform/win32/win32_pad.h"

namespace platform {
namespace {

constexpr DWORD kMissingPadRetryMs = 1000;  // XInput is slow to say a controller is absent
constexpr DWORD kPointerStepCapMs = 250;

}  // namespace

void Win32Host::OpenControllers() {
  for (const wchar_t* name : {L"xinput1_4.dll", L"xinput9_1_0.dll"}) {
    xinput_ = LoadLibraryW(name);
    if (xinput_ == nullptr) continue;
    getPadState_ = reinterpret_cast<PadStateReader>(
        reinterpret_cast<void*>(GetProcAddress(xinput_, "XInputGetState")));
    if (getPadState_ != nullptr) return;
    FreeLibrary(xinput_);
    xinput_ = nullptr;
  }
}

void Win32Host::CloseControllers() {
  if (xinput_ != nullptr) FreeLibrary(xinput_);
  xinput_ = nullptr;
  getPadState_ = nullptr;
}

bool Win32Host::AnyControllerConnected() const {
  for (const Pad& pad : pads_) {
    if (pad.connected) return true;
  }
  return false;
}

void Win32Host::PollControllers() {
  if (getPadState_ == nullptr) return;
  const DWORD now = timeGetTime();
  for (DWORD index = 0; index < kPadCount; ++index) {
    Pad& pad = pads_[index];
    if (!pad.connected && now - pad.lastTry < kMissingPadRetryMs && pad.tried) continue;
    pad.tried = true;
    pad.lastTry = now;
    XINPUT_STATE state{};
    if (getPadState_(index, &state) != ERROR_SUCCESS) {
      if (pad.connected) padKeys_.ReleaseAll(keys_);  // what it held is let go
      pad.connected = false;
      pad.last = {};
      continue;
    }
    pad.connected = true;
    if (ApplyPadChange(pad.last, state.Gamepad, padKeys_, keys_)) RunEvent(events_.click);
    pad.last = state.Gamepad;
  }
  MovePointerByStick(now);
}

void Win32Host::MovePointerByStick(DWORD now) {
  const DWORD elapsed = now - lastPointerStep_;
  lastPointerStep_ = now;
  if (!padKeys_.PointerMoving() || window_ == nullptr || elapsed > kPointerStepCapMs) return;
  // Game pixels a second, at the letterbox's scale on the screen.
  const double scale = static_cast<double>(Letterbox().width) / kGameWidth;
  pointerRestX_ += padKeys_.PointerVelocityX() * elapsed / 1000 * scale;
  pointerRestY_ += padKeys_.PointerVelocityY() * elapsed / 1000 * scale;
  const double stepX = std::trunc(pointerRestX_), stepY = std::trunc(pointerRestY_);
  if (stepX == 0 && stepY == 0) return;
  pointerRestX_ -= stepX;
  pointerRestY_ -= stepY;
  POINT at{};
  GetCursorPos(&at);
  SetCursorPos(at.x + static_cast<int>(stepX), at.y + static_cast<int>(stepY));
}

}  // namespace platform
