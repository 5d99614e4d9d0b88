// Key presses shorter than a frame. The game reads the keyboard once a frame;
// a host that learns of keys as events feeds them here, and a read reports a key
// as down if it is down now or went down since the previous read. A tap that no
// screen reads (the title and info screens read no keys) is forgotten at the end
// of the frame after it, so it cannot reach play long after it was made.
#pragma once

#include <array>
#include <cstdint>

#include "platform/host.h"

namespace platform {

class KeyLatch {
 public:
  void Press(uint8_t code);
  void Release(uint8_t code);
  // Every key up, as when the window loses the keyboard.
  void ReleaseAll();
  // Fills `state` (0x80 = down) and forgets the presses it has reported.
  void Read(KeyboardState& state);
  // A frame was shown: taps that have already outlived one frame unread are
  // dropped. Keys still held stay down.
  void EndFrame();

 private:
  std::array<bool, 256> down_{};
  std::array<bool, 256> pressedSinceRead_{};
  std::array<bool, 256> pressedBeforeFrameEnd_{};  // still unread after a frame ended
};

}  // namespace platform
