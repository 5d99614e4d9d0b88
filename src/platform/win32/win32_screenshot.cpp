// F12's folder on Windows: the player's Pictures folder, under Vossik\. The key,
// the file and what the player is told are the behaviour layer's.
#include <shlobj.h>

#include "platform/win32/win32_host.h"

namespace platform {

std::string ScreenshotFolder() {
  PWSTR pictures = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_CREATE, nullptr, &pictures))) {
    folder = std::wstring(pictures) + L"\\Vossik";
  }
  CoTaskMemFree(pictures);
  if (folder.empty()) return "";
  if (CreateDirectoryW(folder.c_str(), nullptr) == 0 && GetLastError() != ERROR_ALREADY_EXISTS) {
    return "";
  }
  return Narrow(folder) + "\\";
}

}  // namespace platform
