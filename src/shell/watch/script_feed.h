// A replay script handed out frame by frame, as the replay tool's headless run
// applies it: key actions before their frame's steps, clicks and moves in the
// pump that ends the frame before.
#pragma once

#include <span>

#include "platform/host.h"
#include "shell/script/script.h"

namespace watch {

class ScriptFeed {
 public:
  explicit ScriptFeed(input_script::Script script) : script_(std::move(script)) {}

  // The key actions of `frame`, in file order, applied to `keys` (0x80 = down).
  void ApplyKeys(long frame, platform::KeyboardState& keys) const;
  // Every action of `frame`, in file order.
  std::span<const input_script::Action> ActionsOf(long frame) const;
  // The frame of the last action; 0 for a script without any.
  long LastFrame() const { return script_.lastFrame; }

 private:
  input_script::Script script_;
};

}  // namespace watch
