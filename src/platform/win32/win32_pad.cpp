/*
 * Compares two readings of one controller and passes on only what differs: buttons through a bit
 * table, then stick axes, into the shared key mapping. Nothing is remembered here, so the caller
 * must keep each reading and hand it back as the next `before`.
 */
#include "platform/win32/win32_pad.h"

namespace platform {
namespace {

struct PadBit {
  WORD bit;
  uint8_t button;  // a PadButton
};

constexpr PadBit kPadBits[] = {
    {XINPUT_GAMEPAD_DPAD_UP, kPadDpadUp},
    {XINPUT_GAMEPAD_DPAD_DOWN, kPadDpadDown},
    {XINPUT_GAMEPAD_DPAD_LEFT, kPadDpadLeft},
    {XINPUT_GAMEPAD_DPAD_RIGHT, kPadDpadRight},
    {XINPUT_GAMEPAD_START, kPadStart},
    {XINPUT_GAMEPAD_BACK, kPadBack},
    {XINPUT_GAMEPAD_LEFT_THUMB, kPadLeftStick},
    {XINPUT_GAMEPAD_RIGHT_THUMB, kPadRightStick},
    {XINPUT_GAMEPAD_LEFT_SHOULDER, kPadLeftShoulder},
    {XINPUT_GAMEPAD_RIGHT_SHOULDER, kPadRightShoulder},
    {XINPUT_GAMEPAD_A, kPadA},
    {XINPUT_GAMEPAD_B, kPadB},
    {XINPUT_GAMEPAD_X, kPadX},
    {XINPUT_GAMEPAD_Y, kPadY},
};

// XInput's sticks point up with positive values; the table's, as SDL's, with negative.
int16_t Downward(SHORT up) {
  // Negating -32768 gives 32768, one more than int16_t holds, so fully down becomes 32767; fully
  // up, 32767, becomes -32767.
  return static_cast<int16_t>(up == -32768 ? 32767 : -up);
}

}  // namespace

bool ApplyPadChange(const XINPUT_GAMEPAD& before, const XINPUT_GAMEPAD& now, ControllerKeys& keys,
                    KeyLatch& latch) {
  bool clicked = false;
  for (const PadBit& pad : kPadBits) {
    const bool was = (before.wButtons & pad.bit) != 0;
    const bool is = (now.wButtons & pad.bit) != 0;
    if (was == is) continue;
    keys.Button(pad.button, is, latch);
    // Only the press is a click; holding or letting go adds none.
    if (is && ControllerKeys::IsClickButton(pad.button)) clicked = true;
  }
  // A stick held still sends nothing, and the left stick's sideways movement is not passed on.
  if (now.sThumbLY != before.sThumbLY) keys.Axis(kPadLeftY, Downward(now.sThumbLY), latch);
  if (now.sThumbRX != before.sThumbRX) keys.Axis(kPadRightX, now.sThumbRX, latch);
  if (now.sThumbRY != before.sThumbRY) keys.Axis(kPadRightY, Downward(now.sThumbRY), latch);
  return clicked;
}

}  // namespace platform
