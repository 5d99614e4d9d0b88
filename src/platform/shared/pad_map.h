// A game controller plays the game through the keys it already reads: the
// buttons and the left stick press and release keyboard codes in the latch, the
// right stick moves the pointer and the right shoulder button clicks. One table
// for every host that reads controllers.
#pragma once

#include <cstdint>
#include <span>

#include "platform/shared/key_latch.h"

namespace platform {

// A controller's buttons and sticks, numbered as SDL numbers them; the Windows
// host gives XInput's the same numbers.
enum PadButton : uint8_t {
  kPadA = 0,
  kPadB = 1,
  kPadX = 2,
  kPadY = 3,
  kPadBack = 4,
  kPadGuide = 5,
  kPadStart = 6,
  kPadLeftStick = 7,
  kPadRightStick = 8,
  kPadLeftShoulder = 9,
  kPadRightShoulder = 10,
  kPadDpadUp = 11,
  kPadDpadDown = 12,
  kPadDpadLeft = 13,
  kPadDpadRight = 14,
};
enum PadAxis : uint8_t { kPadLeftX = 0, kPadLeftY = 1, kPadRightX = 2, kPadRightY = 3 };

struct ButtonKey {
  uint8_t button;  // a PadButton
  uint8_t code;    // keyboard code
};

// Which key each controller button stands for.
std::span<const ButtonKey> ControllerButtonKeys();

// The state of every controller together, as keys and a pointer speed.
class ControllerKeys {
 public:
  // Stick positions, of -32768..32767 with up negative: past kPressAt a direction is pressed,
  // inside kReleaseAt it is let go; the gap keeps a stick at the edge from chattering.
  static constexpr int kPressAt = 16000;
  static constexpr int kReleaseAt = 12000;
  // The right stick moves the pointer this many game pixels a second at full tilt.
  static constexpr double kPointerSpeed = 600;
  static constexpr int kPointerDeadZone = 6000;

  void Button(uint8_t button, bool down, KeyLatch& latch);
  void Axis(uint8_t axis, int16_t value, KeyLatch& latch);
  // A controller went away: everything it held is let go.
  void ReleaseAll(KeyLatch& latch);

  static bool IsClickButton(uint8_t button) { return button == kPadRightShoulder; }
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
