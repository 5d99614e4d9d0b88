// A host that runs the game on another host and hands it every call: the base of
// the hosts that wrap a real one (the recording, the watcher), which override
// only what they change.
#pragma once

#include "platform/host.h"

namespace platform {

// Each virtual call of Host is forwarded here, including those with a default. One added to Host
// but not here would run Host's default in the wrapper and never reach the inner host.
class ForwardingHost : public Host {
 public:
  // Keeps a reference and owns nothing, so the inner host must outlive this one.
  explicit ForwardingHost(Host& inner) : inner_(inner) {}

  // The callbacks go to the inner host as they are; a wrapper that wants to see clicks must
  // override this and pass on its own.
  void CreateForm(const WindowEvents& events) override { inner_.CreateForm(events); }
  void ShowForm() override { inner_.ShowForm(); }
  void PumpMessages(PumpPoint point) override { inner_.PumpMessages(point); }
  void WaitForMessages(uint32_t milliseconds) override { inner_.WaitForMessages(milliseconds); }
  std::string AppFolder() override { return inner_.AppFolder(); }
  // DataFolder is not virtual but asks this method, so the inner host's `dataFolder` counts and
  // the one set on a wrapper is not consulted.
  std::vector<std::string> DataFolderPlaces() override { return inner_.DataFolderPlaces(); }
  void ShowMessage(const std::string& text) override { inner_.ShowMessage(text); }
  void ReportError(const std::string& line) override { inner_.ReportError(line); }
  void SetWindowTitle(const std::string& title) override { inner_.SetWindowTitle(title); }
  void SetPlaying(bool playing) override { inner_.SetPlaying(playing); }
  void OpenDisplay() override { inner_.OpenDisplay(); }
  void Present(const Surface& backBuffer) override { inner_.Present(backBuffer); }
  void CloseDisplay() override { inner_.CloseDisplay(); }
  void OpenKeyboard() override { inner_.OpenKeyboard(); }
  void ReadKeyboard(KeyboardState& state) override { inner_.ReadKeyboard(state); }
  void CloseKeyboard() override { inner_.CloseKeyboard(); }
  void ShowPointer(bool show) override { inner_.ShowPointer(show); }
  Point PointerPosition() override { return inner_.PointerPosition(); }
  uint32_t Ticks() override { return inner_.Ticks(); }
  void OpenSound() override { inner_.OpenSound(); }
  // The buffer number is the inner host's own, and PlaySound and ReleaseSound hand it back
  // unchanged.
  int32_t LoadSound(const std::string& path) override { return inner_.LoadSound(path); }
  void PlaySound(int32_t buffer, bool looping) override { inner_.PlaySound(buffer, looping); }
  void ReleaseSound(int32_t buffer) override { inner_.ReleaseSound(buffer); }

 protected:
  Host& inner_;
};

}  // namespace platform
