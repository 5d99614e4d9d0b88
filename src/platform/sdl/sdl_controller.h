// A game controller plays the game through the keys it already reads: the
// buttons and the left stick press and release keyboard codes in the latch, the
// right stick moves the pointer and the right shoulder button clicks.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

#include "platform/key_latch.h"
#include "platform/pad_map.h"

namespace platform {

struct ButtonKey {
  SDL_GameControllerButton button;
  uint8_t code;  // keyboard code
};

// Which key each controller button stands for.
std::span<const ButtonKey> ControllerButtonKeys();

// The state of every controller together, as keys and a pointer speed.
class ControllerKeys {
 public:
  // Stick positions, of -32768..32767: past kPressAt a direction is pressed,
  // inside kReleaseAt it is let go; the gap keeps a stick at the edge from chattering.
  static constexpr int kPressAt = kStickPressAt;
  static constexpr int kReleaseAt = kStickReleaseAt;
  // The right stick moves the pointer this many game pixels a second at full tilt.
  static constexpr double kPointerSpeed = 600;
  static constexpr int kPointerDeadZone = 6000;

  void Button(uint8_t button, bool down, KeyLatch& latch);
  void Axis(uint8_t axis, int16_t value, KeyLatch& latch);
  // A controller went away: everything it held is let go.
  void ReleaseAll(KeyLatch& latch);

  static bool IsClickButton(uint8_t button) {
    return button == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
  }
  bool PointerMoving() const { return PointerVelocityX() != 0 || PointerVelocityY() != 0; }
  double PointerVelocityX() const { return StickSpeed(rightX_); }  // game pixels a second
  double PointerVelocityY() const { return StickSpeed(rightY_); }

 private:
  // Where a key can come from; a key is down while any of them holds it.
  enum Source { kButtonUp, kButtonDown, kStickUp, kStickDown, kOtherButtons };
  void Hold(uint8_t code, uint32_t sourceBit, bool down, KeyLatch& latch);
  static double StickSpeed(int value);

  uint32_t held_[256] = {};  // per keyboard code, one bit per source holding it
  int rightX_ = 0;
  int rightY_ = 0;
};

}  // namespace platform
