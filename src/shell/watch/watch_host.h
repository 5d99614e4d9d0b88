// A host that plays a recorded game on another, real, host. The game sees what a
// replay shows it: the script's keys, the script's clicks and pointer in the pump
// that ends a frame, and a clock that moves only while the frame wait waits. The
// real host shows the frames and plays the sounds, its observer sees every pass,
// and the wait is really waited there, divided by the speed. The watcher's own
// keys steer the viewing and never reach the game. It touches no backend, so
// every host can play a recording.
#pragma once

#include <optional>

#include "platform/forwarding_host.h"
#include "platform/forwarding_observer.h"
#include "shell/watch/script_feed.h"
#include "shell/watch/watch_controls.h"

namespace watch {

// Thrown when the watcher stops the viewing, or lets it go at the script's end;
// no std::exception, so that no handler of the game takes it.
struct WatchStopped {};

class WatchHost : public platform::ForwardingHost, public platform::ForwardingObserver {
 public:
  WatchHost(platform::Host& real, platform::Observer& realObserver, ScriptFeed script, int speed);
  ~WatchHost() override;  // the mark goes with the viewing

  int Speed() const { return speed_; }
  bool Held() const { return held_; }

  void CreateForm(const platform::WindowEvents& events) override;
  void PumpMessages(platform::PumpPoint point) override;
  void WaitForMessages(uint32_t milliseconds) override;
  void ReadKeyboard(platform::KeyboardState& state) override { state = keys_; }
  platform::Point PointerPosition() override { return pointer_; }
  uint32_t Ticks() override { return clock_; }

  void NotePassEnd(const char* screen) override;

 private:
  // Handles the real window's messages and the watcher's keys; holds while asked
  // to, and throws WatchStopped when the watcher stops.
  void ServeWatcher(platform::PumpPoint point);
  Command ReadWatcher(platform::PumpPoint point);
  void Hold();
  // Waits on the real clock until the game's clock may stand at `virtualTime`.
  void WaitUntil(uint32_t virtualTime);
  // Real time from here on runs at the speed from the game's `virtualTime`.
  void Anchor(uint32_t virtualTime);
  // How far the game's clock has come, in real time, towards `target`.
  uint32_t Reached(uint32_t target);
  void ShowMark(bool ended = false);

  ScriptFeed script_;
  int speed_;
  bool held_ = false;
  WatchControls controls_;
  bool closeAsked_ = false;
  bool clicked_ = false;  // by the watcher, since the last look

  // What the game sees, as the headless host gives it.
  platform::WindowEvents gameEvents_;
  uint32_t clock_ = 0;
  platform::KeyboardState keys_{};
  platform::Point pointer_{400, 300};
  long pass_ = 1;

  // The game's clock against the real one.
  bool anchored_ = false;
  uint32_t realAnchor_ = 0;
  uint32_t virtualAnchor_ = 0;
  std::optional<uint32_t> waitingFor_;  // the game's clock at the end of the wait under way
};

}  // namespace watch
