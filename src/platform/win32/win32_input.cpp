// Keyboard by keyboard code (the scan code of the key messages, 0x80 for the
// extended keys), latched until the game reads it, and the pointer in game
// pixels, through the letterbox.
#include "platform/win32/win32_host.h"

namespace platform {
namespace {

constexpr LPARAM kExtendedBit = LPARAM{1} << 24;
constexpr LPARAM kAltDownBit = LPARAM{1} << 29;
constexpr LPARAM kRepeatBit = LPARAM{1} << 30;

uint8_t KeyCode(WPARAM virtualKey, LPARAM lParam) {
  // Letters by their label, on any layout: the key labelled Y is the game's Y.
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    return behaviour::LetterKeyCode(static_cast<char>(virtualKey));
  }
  UINT scan = (static_cast<UINT>(lParam) >> 16) & 0xFF;
  bool extended = (lParam & kExtendedBit) != 0;
  if (scan == 0) {
    // Injected keys may come without a scan code: ask the layout for it.
    const UINT mapped = MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC_EX);
    scan = mapped & 0xFF;
    extended = (mapped & 0xFF00) == 0xE000;
  }
  if (scan == 0 || scan >= 0x80) return 0;
  return static_cast<uint8_t>(scan | (extended ? 0x80 : 0));
}

}  // namespace

bool Win32Host::HandleKey(UINT message, WPARAM wParam, LPARAM lParam) {
  const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  const uint8_t code = KeyCode(wParam, lParam);
  if (down) {
    layer_.KeyDown(code, (lParam & kAltDownBit) != 0, (lParam & kRepeatBit) != 0);
  }
  if (behaviour::Layer::IsHostKey(code)) return true;
  if (code != 0) {
    if (down) {
      keys_.Press(code);
    } else {
      keys_.Release(code);
    }
  }
  // Windows keeps Alt+F4, which closes the window and so quits; every other
  // system key is the game's (no menu on Alt or F10).
  const bool system = message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
  return !(system && wParam == VK_F4);
}

void Win32Host::OpenKeyboard() {
  keys_.ReleaseAll();
}

void Win32Host::ReadKeyboard(KeyboardState& state) {
  keys_.Read(state);
}

void Win32Host::CloseKeyboard() {
  keys_.ReleaseAll();
}

void Win32Host::ShowPointer(bool show) {
  pointerShown_ = show;
  // Windows counts shows and hides; the game means a plain show or hide.
  for (int tries = 0; tries < 64; ++tries) {
    const int count = ::ShowCursor(show ? TRUE : FALSE);
    if (show ? count >= 0 : count < 0) break;
  }
}

Point Win32Host::PointerPosition() {
  POINT at{};
  ::GetCursorPos(&at);
  if (window_ == nullptr) return {at.x, at.y};
  ScreenToClient(window_, &at);
  return ToGamePixels(at.x, at.y, Letterbox());
}

}  // namespace platform
