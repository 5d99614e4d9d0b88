// F12: the frame on screen saved as a PNG in the player's Pictures folder, under
// Vossik\, and the window's title says where for a few seconds. The key is the
// host's: the game's keyboard never sees it.
#include <shlobj.h>

#include <cstdio>
#include <ctime>

#include "platform/formats/png_writer.h"
#include "platform/picture/screen_size.h"
#include "platform/win32/win32_host.h"

namespace platform {
namespace {

constexpr int kWidth = kGameWidth;
constexpr int kHeight = kGameHeight;

// Pictures\Vossik, made when it is not there yet; empty when Windows has no Pictures folder.
std::wstring ScreenshotFolder() {
  PWSTR pictures = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_CREATE, nullptr, &pictures))) {
    folder = std::wstring(pictures) + L"\\Vossik";
  }
  CoTaskMemFree(pictures);
  if (folder.empty()) return folder;
  if (CreateDirectoryW(folder.c_str(), nullptr) == 0 && GetLastError() != ERROR_ALREADY_EXISTS) {
    return L"";
  }
  return folder;
}

// vossik-20261222-193012.png, or -2, -3, ... when several come in one second.
std::wstring FreeName(const std::wstring& folder) {
  const std::time_t now = std::time(nullptr);
  wchar_t stamp[32] = L"now";
  if (const std::tm* local = std::localtime(&now)) {
    std::wcsftime(stamp, sizeof stamp / sizeof stamp[0], L"%Y%m%d-%H%M%S", local);
  }
  const std::wstring base = L"vossik-" + std::wstring(stamp);
  std::wstring name = base + L".png";
  for (int n = 2; GetFileAttributesW((folder + L"\\" + name).c_str()) != INVALID_FILE_ATTRIBUTES;
       ++n) {
    name = base + L"-" + std::to_wstring(n) + L".png";
  }
  return name;
}

}  // namespace

void Win32Host::SaveScreenshot() {
  if (!hasFrame_ || frame_.size() != static_cast<std::size_t>(kWidth) * kHeight) {
    ShowTitleNote(L"no picture to save yet");
    return;
  }
  const std::wstring folder = ScreenshotFolder();
  if (folder.empty()) {
    std::fprintf(stderr, "vossik: there is no Pictures folder to save the screenshot in\n");
    ShowTitleNote(L"there is no Pictures folder to save the screenshot in");
    return;
  }
  const std::wstring name = FreeName(folder);
  Surface shown(kWidth, kHeight, "screenshot");
  shown.pixels = frame_;
  const std::string path = Narrow(folder + L"\\" + name);
  if (!WritePng(path, shown)) {
    std::fprintf(stderr, "vossik: cannot save the screenshot %s\n", path.c_str());
    ShowTitleNote(L"the screenshot could not be saved");
    return;
  }
  std::fprintf(stderr, "vossik: screenshot saved as %s\n", path.c_str());
  ShowTitleNote(L"screenshot saved in Pictures\\Vossik\\" + name);
}

}  // namespace platform
