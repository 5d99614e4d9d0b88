/*
 * Feeds made-up SDL button and axis values to a ControllerKeys and checks which keys it holds down
 * in a KeyLatch, and how fast it moves the pointer. Key checks go through the latch, which
 * remembers a press until it is next read, so the place of each read among the events is part of
 * the test. Each test makes its own latch and pad, so nothing held carries over.
 */
#include "platform/sdl/sdl_controller.h"

#include <gtest/gtest.h>

#include "platform/shared/key_table.h"

namespace {

using platform::ControllerKeys;
using platform::KeyboardState;
using platform::KeyLatch;

// Reading is not passive: a press that has been read once no longer shows after its release, while
// one let go unread still shows in the next read.
bool Down(KeyLatch& latch, uint8_t code) {
  KeyboardState state{};
  latch.Read(state);
  return state[code] != 0;
}

TEST(ControllerTest, EachButtonIsTheKeyTheGameReads) {
  struct Case {
    SDL_GameControllerButton button;
    uint8_t code;
    const char* name;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, platform::kKeyUp, "D-pad up: Up"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, platform::kKeyDown, "D-pad down: Down"},
      {SDL_CONTROLLER_BUTTON_A, platform::kKeySpace, "A: Space"},
      {SDL_CONTROLLER_BUTTON_START, platform::kKeyF1, "Start: F1"},
      {SDL_CONTROLLER_BUTTON_BACK, platform::kKeyEscape, "Back: Escape"},
      {SDL_CONTROLLER_BUTTON_Y, platform::kKeyY, "Y: Y"},
      {SDL_CONTROLLER_BUTTON_B, platform::kKeyN, "B: N"},
  };
  for (const Case& c : cases) {
    KeyLatch latch;
    ControllerKeys pad;
    pad.Button(c.button, true, latch);
    EXPECT_TRUE(Down(latch, c.code)) << c.name << " held";
    EXPECT_TRUE(Down(latch, c.code)) << c.name << " still held";
    pad.Button(c.button, false, latch);
    EXPECT_FALSE(Down(latch, c.code)) << c.name << " let go";
    // A tap between two reads is seen, as a key's is.
    pad.Button(c.button, true, latch);
    pad.Button(c.button, false, latch);
    EXPECT_TRUE(Down(latch, c.code)) << c.name << " tapped";
  }
  // The sizes match only while each mapped button has a row above, so a new mapping needs a new
  // row.
  EXPECT_EQ(platform::ControllerButtonKeys().size(), std::size(cases));
  KeyLatch latch;
  ControllerKeys pad;
  pad.Button(SDL_CONTROLLER_BUTTON_X, true, latch);  // stands for nothing
  KeyboardState state{};
  latch.Read(state);
  for (uint8_t v : state) EXPECT_EQ(v, 0);
  EXPECT_TRUE(ControllerKeys::IsClickButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
  EXPECT_FALSE(ControllerKeys::IsClickButton(SDL_CONTROLLER_BUTTON_A));
}

TEST(ControllerTest, TheLeftStickPressesUpAndDownWithoutChattering) {
  KeyLatch latch;
  ControllerKeys pad;
  const uint8_t axis = SDL_CONTROLLER_AXIS_LEFTY;
  pad.Axis(axis, -ControllerKeys::kPressAt + 100, latch);
  EXPECT_FALSE(Down(latch, platform::kKeyUp)) << "not far enough";
  pad.Axis(axis, -ControllerKeys::kPressAt - 100, latch);
  EXPECT_TRUE(Down(latch, platform::kKeyUp));
  // Still beyond the release point by 100: a key already down is let go only inside kReleaseAt,
  // while an idle one needs kPressAt to go down.
  pad.Axis(axis, -ControllerKeys::kReleaseAt - 100, latch);
  EXPECT_TRUE(Down(latch, platform::kKeyUp)) << "a wobble at the edge holds on";
  pad.Axis(axis, 0, latch);
  EXPECT_FALSE(Down(latch, platform::kKeyUp));
  pad.Axis(axis, 32767, latch);
  EXPECT_TRUE(Down(latch, platform::kKeyDown));
  EXPECT_FALSE(Down(latch, platform::kKeyUp));
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768, latch);  // sideways means nothing
  EXPECT_FALSE(Down(latch, platform::kKeyUp));
}

TEST(ControllerTest, StickAndPadHoldUpTogether) {
  KeyLatch latch;
  ControllerKeys pad;
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true, latch);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768, latch);
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false, latch);
  EXPECT_TRUE(Down(latch, platform::kKeyUp)) << "the stick still holds it";
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0, latch);
  EXPECT_FALSE(Down(latch, platform::kKeyUp));
  // A controller pulled out lets go of what it held.
  pad.Button(SDL_CONTROLLER_BUTTON_A, true, latch);
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767, latch);
  // The answer is dropped; the read is needed to use up the press of A. Without it the latch would
  // still show Space after ReleaseAll, as it does for a tap, and the check below would fail.
  Down(latch, platform::kKeySpace);
  pad.ReleaseAll(latch);
  EXPECT_FALSE(Down(latch, platform::kKeySpace));
  EXPECT_FALSE(pad.PointerMoving());
}

TEST(ControllerTest, TheRightStickMovesThePointer) {
  KeyLatch latch;
  ControllerKeys pad;
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, ControllerKeys::kPointerDeadZone - 1, latch);
  EXPECT_FALSE(pad.PointerMoving()) << "inside the dead zone";
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767, latch);
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, -32768, latch);
  // The axis runs from -32768 to 32767, so the two ends differ by one in size, yet both must give
  // full speed.
  EXPECT_DOUBLE_EQ(pad.PointerVelocityX(), ControllerKeys::kPointerSpeed);
  EXPECT_DOUBLE_EQ(pad.PointerVelocityY(), -ControllerKeys::kPointerSpeed);
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, -20000, latch);
  EXPECT_LT(pad.PointerVelocityX(), 0);
  EXPECT_GT(pad.PointerVelocityX(), -ControllerKeys::kPointerSpeed);
}

}  // namespace
