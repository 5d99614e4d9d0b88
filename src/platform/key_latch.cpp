/*
 * Keeps each press until the next Read, so a tap that ends between two reads still shows.
 */
#include "platform/key_latch.h"

namespace platform {

void KeyLatch::Press(uint8_t code) {
  down_[code] = true;
  pressedSinceRead_[code] = true;
}

void KeyLatch::Release(uint8_t code) {
  down_[code] = false;
}

// Leaves pressedSinceRead_ alone, so an unread tap still reads once.
void KeyLatch::ReleaseAll() {
  down_.fill(false);
}

void KeyLatch::Read(KeyboardState& state) {
  for (std::size_t code = 0; code < state.size(); ++code) {
    state[code] = (down_[code] || pressedSinceRead_[code]) ? 0x80 : 0;
  }
  pressedSinceRead_.fill(false);
}

}  // namespace platform
