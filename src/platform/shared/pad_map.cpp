/*
 * Turns controller input into key presses and a pointer speed. Buttons and the left stick's
 * vertical axis go through Hold, which records who holds each key and tells the latch only when
 * the first holder arrives or the last one leaves. The right stick's position is just stored, and
 * its speed is worked out when asked for.
 */
#include "platform/shared/pad_map.h"

#include <cstdlib>

#include "platform/shared/key_table.h"

namespace platform {
namespace {

constexpr ButtonKey kButtonKeys[] = {
    {kPadDpadUp, kKeyUp},   {kPadDpadDown, kKeyDown}, {kPadA, kKeySpace}, {kPadStart, kKeyF1},
    {kPadBack, kKeyEscape}, {kPadY, kKeyY},           {kPadB, kKeyN},
};

}  // namespace

std::span<const ButtonKey> ControllerButtonKeys() {
  return kButtonKeys;
}

void ControllerKeys::Hold(uint8_t code, uint32_t sourceBit, bool down, KeyLatch& latch) {
  const uint32_t before = held_[code];
  held_[code] = down ? (before | sourceBit) : (before & ~sourceBit);
  if (before == 0 && held_[code] != 0) latch.Press(code);
  if (before != 0 && held_[code] == 0) latch.Release(code);
}

void ControllerKeys::Button(uint8_t button, bool down, KeyLatch& latch) {
  for (const ButtonKey& key : kButtonKeys) {
    // Buttons that share kOtherButtons need different keys, or letting go of one would release the
    // other's hold.
    if (key.button != button) continue;
    // The D-pad and the stick both hold Up and Down: each is its own source.
    Source source = kOtherButtons;
    if (button == kPadDpadUp) source = kButtonUp;
    if (button == kPadDpadDown) source = kButtonDown;
    Hold(key.code, 1u << source, down, latch);
  }
}

void ControllerKeys::Axis(uint8_t axis, int16_t value, KeyLatch& latch) {
  switch (axis) {
    case kPadLeftY: {
      // Up is negative.
      const bool upHeld = (held_[kKeyUp] & (1u << kStickUp)) != 0;
      const bool downHeld = (held_[kKeyDown] & (1u << kStickDown)) != 0;
      // At -13000 a held Up stays held, being past -12000, but a new press needs less than -16000.
      Hold(kKeyUp, 1u << kStickUp, upHeld ? value < -kReleaseAt : value < -kPressAt, latch);
      Hold(kKeyDown, 1u << kStickDown, downHeld ? value > kReleaseAt : value > kPressAt, latch);
      break;
    }
    case kPadRightX:
      rightX_ = value;
      break;
    case kPadRightY:
      rightY_ = value;
      break;
    default:
      break;
  }
}

void ControllerKeys::ReleaseAll(KeyLatch& latch) {
  for (int code = 0; code < 256; ++code) {
    // Only keys held here are released, so the latch is not told about others.
    if (held_[code] != 0) latch.Release(static_cast<uint8_t>(code));
    held_[code] = 0;
  }
  rightX_ = rightY_ = 0;
}

double ControllerKeys::StickSpeed(int value) {
  if (std::abs(value) <= kPointerDeadZone) return 0;
  // From nothing at the edge of the dead zone to full speed at the end of the travel.
  const double span = 32767.0 - kPointerDeadZone;
  // The negative end reaches one step further: -32768 gives 26768 / 26767, which the next line
  // caps at 1.
  const double past = (std::abs(value) - kPointerDeadZone) / span;
  const double speed = kPointerSpeed * (past > 1 ? 1 : past);
  return value < 0 ? -speed : speed;
}

}  // namespace platform
