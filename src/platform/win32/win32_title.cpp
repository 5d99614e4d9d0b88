// The window's title: the game's own (which watching a recording marks) and a
// note shown over it for a few seconds, such as where F12 saved its screenshot.
#include "platform/win32/win32_host.h"

namespace platform {
namespace {

constexpr UINT_PTR kTitleTimer = 1;
constexpr UINT kTitleMs = 4000;

}  // namespace

void Win32Host::SetWindowTitle(const std::string& title) {
  title_ = Wide(title);
  // A note on screen keeps its few seconds; the new title follows it.
  if (window_ != nullptr && !titleNoteShown_) SetWindowTextW(window_, title_.c_str());
}

void Win32Host::ShowTitleNote(const std::wstring& note) {
  if (window_ == nullptr) return;
  titleNoteShown_ = true;
  SetWindowTextW(window_, (title_ + L" - " + note).c_str());
  SetTimer(window_, kTitleTimer, kTitleMs, nullptr);
}

void Win32Host::EndTitleNote() {
  KillTimer(window_, kTitleTimer);
  titleNoteShown_ = false;
  SetWindowTextW(window_, title_.c_str());
}

}  // namespace platform
