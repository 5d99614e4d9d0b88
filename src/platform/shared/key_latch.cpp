/*
 * Keeps held keys apart from unread presses, so that Read still reports a key pressed and released
 * between two reads.
 */
#include "platform/shared/key_latch.h"

namespace platform {

void KeyLatch::Press(uint8_t code) {
  down_[code] = true;
  pressedSinceRead_[code] = true;
  pressedBeforeFrameEnd_[code] = false;  // a fresh tap gets its own frame
}

void KeyLatch::Release(uint8_t code) {
  down_[code] = false;
}

void KeyLatch::ReleaseAll() {
  down_.fill(false);
}

void KeyLatch::Read(KeyboardState& state) {
  for (std::size_t code = 0; code < state.size(); ++code) {
    state[code] = (down_[code] || pressedSinceRead_[code]) ? 0x80 : 0;
  }
  pressedSinceRead_.fill(false);
  pressedBeforeFrameEnd_.fill(false);
}

void KeyLatch::EndFrame() {
  // An unread press is marked at the first frame end and dropped at the second; Read clears both
  // marks, and down_ stays untouched.
  for (std::size_t code = 0; code < pressedSinceRead_.size(); ++code) {
    if (pressedBeforeFrameEnd_[code]) {
      pressedSinceRead_[code] = false;
      pressedBeforeFrameEnd_[code] = false;
    } else if (pressedSinceRead_[code]) {
      pressedBeforeFrameEnd_[code] = true;
    }
  }
}

}  // namespace platform
