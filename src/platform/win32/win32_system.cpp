// The message pump, the frame wait, the clock, the program's folder and the
// conversions between the game's narrow texts and Windows' wide ones.
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/win32/win32_host.h"

namespace platform {

// Narrow texts are in the process's code page, as the C runtime's file names are.
std::wstring Wide(const std::string& text) {
  const int length =
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
  if (length > 0) {
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  }
  return wide;
}

std::string Narrow(const std::wstring& text) {
  const int length = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(std::max(length, 0)), '\0');
  if (length > 0) {
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
  }
  return narrow;
}

void Win32Host::PumpMessages(PumpPoint point) {
  PollControllers();
  RethrowPendingError();
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
    DispatchMessageW(&message);
    RethrowPendingError();
  }
  RethrowPendingError();
  if (layer_.TakeFullscreenToggle(point)) ToggleFullscreen();
  if (layer_.Holding()) Hold();
}

// While the player looks away (the layer says when) no frame passes: only the
// window's messages are handled, and the strip tells a player who glances back.
void Win32Host::Hold() {
  MSG message;
  PauseSounds(true);
  while (layer_.Holding()) {
    if (layer_.StripChanged() && hasFrame_) {
      frame_ = layer_.ShownAgain().pixels;
      Repaint();
    }
    MsgWaitForMultipleObjectsEx(0, nullptr, 250, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
      DispatchMessageW(&message);
      RethrowPendingError();
    }
  }
  PauseSounds(false);
  stats_.NoteHold();
}

void Win32Host::WaitForMessages(uint32_t milliseconds) {
  // A controller sends no messages: it is read at least every 16 ms while one is there.
  if (AnyControllerConnected() && milliseconds > 16) milliseconds = 16;
  // Returns as soon as anything is in the queue, also what an earlier peek saw.
  MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

std::string Win32Host::AppFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return ".";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const auto slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return ".";
  // One separator throughout, as the game appends "/data/" and a name to it.
  path.resize(slash);
  std::replace(path.begin(), path.end(), L'\\', L'/');
  return Narrow(path);
}

// One place on Windows, however the game came (zip or installer): beside vossik.exe.
std::vector<std::string> Win32Host::DataFolderPlaces() {
  if (dataFolder) return {*dataFolder};
  return {AppFolder() + "/data"};
}

uint32_t Win32Host::Ticks() {
  return timeGetTime();  // wraps at 32 bits, as the game's clock does
}

}  // namespace platform
