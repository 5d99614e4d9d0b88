// An XInput controller plays through the same table as on the desktop: each
// button is the key the game reads, the left stick's up is Up (XInput counts up
// as positive), and the right shoulder button clicks on its press alone.
#include <gtest/gtest.h>

#include "platform/shared/key_table.h"
#include "platform/win32/win32_pad.h"

namespace {

using platform::ApplyPadChange;
using platform::ControllerKeys;
using platform::KeyboardState;
using platform::KeyLatch;

// Starts from an all-zero state; in the result a nonzero byte at a key's code means that the key
// is held.
KeyboardState Read(KeyLatch& latch) {
  KeyboardState state{};
  latch.Read(state);
  return state;
}

TEST(PadTest, EachButtonIsTheKeyTheGameReads) {
  struct Case {
    WORD bit;
    uint8_t code;
    const char* name;
  };
  const Case cases[] = {
      {XINPUT_GAMEPAD_DPAD_UP, platform::kKeyUp, "D-pad up"},
      {XINPUT_GAMEPAD_DPAD_DOWN, platform::kKeyDown, "D-pad down"},
      {XINPUT_GAMEPAD_A, platform::kKeySpace, "A"},
      {XINPUT_GAMEPAD_START, platform::kKeyF1, "Start"},
      {XINPUT_GAMEPAD_BACK, platform::kKeyEscape, "Back"},
      {XINPUT_GAMEPAD_Y, platform::kKeyY, "Y"},
      {XINPUT_GAMEPAD_B, platform::kKeyN, "B"},
  };
  // Each case gets its own latch and keys, so a key left held by one button cannot make the next
  // case pass.
  for (const Case& c : cases) {
    KeyLatch latch;
    ControllerKeys keys;
    XINPUT_GAMEPAD up{}, down{};
    down.wButtons = c.bit;
    // The return value tells of a click, not of a key, so a button that stands for a key has to
    // give false even as it goes down.
    EXPECT_FALSE(ApplyPadChange(up, down, keys, latch)) << c.name;
    EXPECT_NE(Read(latch)[c.code], 0) << c.name << " held";
    // The same two pad states in the opposite order make the release.
    ApplyPadChange(down, up, keys, latch);
    EXPECT_EQ(Read(latch)[c.code], 0) << c.name << " let go";
  }
}

TEST(PadTest, TheLeftStickUpIsUpAndDownIsDown) {
  struct Case {
    SHORT y;
    uint8_t held;
    const char* name;
  };
  // -32768 is the one SHORT whose negation does not fit in a SHORT, so code that flips the sign in
  // 16 bits would fail on the last case alone.
  const Case cases[] = {
      {30000, platform::kKeyUp, "up"},
      {-30000, platform::kKeyDown, "down"},
      {-32768, platform::kKeyDown, "all the way down"},
  };
  for (const Case& c : cases) {
    KeyLatch latch;
    ControllerKeys keys;
    XINPUT_GAMEPAD rest{}, tilted{};
    tilted.sThumbLY = c.y;
    ApplyPadChange(rest, tilted, keys, latch);
    const KeyboardState state = Read(latch);
    EXPECT_NE(state[c.held], 0) << c.name;
    // The opposite key is checked too, since a tilt that held both would pass the first check.
    const uint8_t other = c.held == platform::kKeyUp ? platform::kKeyDown : platform::kKeyUp;
    EXPECT_EQ(state[other], 0) << c.name;
  }
}

TEST(PadTest, TheRightShoulderClicksOnItsPressAndTheRightStickMovesThePointer) {
  KeyLatch latch;
  ControllerKeys keys;
  XINPUT_GAMEPAD rest{}, pressed{};
  pressed.wButtons = XINPUT_GAMEPAD_RIGHT_SHOULDER;
  EXPECT_TRUE(ApplyPadChange(rest, pressed, keys, latch));
  // Equal states before and after stand for a button held between two looks at the pad; a click
  // needs the change from up to down.
  EXPECT_FALSE(ApplyPadChange(pressed, pressed, keys, latch)) << "held is not another click";
  EXPECT_FALSE(ApplyPadChange(pressed, rest, keys, latch)) << "the release is no click";
  XINPUT_GAMEPAD pushed{};
  pushed.sThumbRX = 32767;
  pushed.sThumbRY = 32767;  // up on XInput: the pointer goes up the screen
  // Starts from rest because the release above was the last state applied to these keys.
  ApplyPadChange(rest, pushed, keys, latch);
  // Only the signs are checked, so the pointer's speed can be tuned freely; screen y grows
  // downwards, which makes up negative.
  EXPECT_GT(keys.PointerVelocityX(), 0);
  EXPECT_LT(keys.PointerVelocityY(), 0);
}

}  // namespace
