// PLATFORM: none. The smallest game host there is, and the template for a new
//   backend: copy this folder, then give each call below its platform's own
//   primitive (a window, its events, a picture, keys, a clock, sound).
// LIMITATIONS: shows nothing, plays nothing and hears no key or click; the
//   window manager's close request comes by itself after a fixed number of
//   frames, so a run always ends (status 0), as a player closing the window.
// DEPENDENCIES: the C++ standard library alone.
//
// What a backend does NOT do: hold when the player looks away, handle F12 or
// Alt+Enter, draw messages, or choose what a failure box says. The behaviour
// layer (platform/behaviour/layer.h) does all of that; a backend hands it its
// window's news and its keys, shows the picture it gets back from `Shown`, and
// ends each frame with `EndFrame`.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/behaviour/layer.h"
#include "platform/host.h"

namespace platform {

class NullHost : public Host {
 public:
  // The frames a run lasts before the close request: three seconds of the game.
  static constexpr int kFramesToClose = 30;

  explicit NullHost(const GameHostSettings& settings);

  // Required of every backend.
  void CreateForm(const WindowEvents& events) override { events_ = events; }
  void PumpMessages(PumpPoint point) override;
  void WaitForMessages(uint32_t milliseconds) override;
  void OpenDisplay() override {}
  void Present(const Surface& backBuffer) override;
  void ReadKeyboard(KeyboardState& state) override { state = {}; }
  Point PointerPosition() override { return {400, 300}; }
  uint32_t Ticks() override;
  int32_t LoadSound(const std::string& path) override;
  void PlaySound(int32_t /*buffer*/, bool /*looping*/) override {}
  // Optional, but the data folder is looked for beside the program.
  std::string AppFolder() override;

 private:
  WindowEvents events_;
  behaviour::Layer layer_;
  int frames_ = 0;
  bool closeAsked_ = false;
  int32_t nextBuffer_ = 1;
};

}  // namespace platform
