// The window's title: the game's own, which watching a recording marks.
#include "platform/win32/win32_host.h"

namespace platform {

void Win32Host::SetWindowTitle(const std::string& title) {
  title_ = Wide(title);
  if (window_ != nullptr) SetWindowTextW(window_, title_.c_str());
}

}  // namespace platform
