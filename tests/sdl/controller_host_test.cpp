// The SDL host with a controller plugged in while the game runs: its buttons
// reach the game's keyboard as keys, through the same latch. SDL's offscreen
// video and a virtual controller stand in for a screen and a device.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/sdl/sdl_host.h"
#include "platform/shared/key_table.h"

namespace {

TEST(ControllerHostTest, APluggedInControllerPlaysThroughTheKeyboard) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // An offscreen window never has the keyboard, and SDL drops a controller's
  // presses while no window of the program has it.
  setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  platform::SdlHost host({});
  host.CreateForm({});
  host.OpenDisplay();
  host.OpenKeyboard();
  host.Present(platform::Surface(800, 600));  // controllers are looked for after the first frame

  const int device = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(device);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  host.PumpMessages(platform::PumpPoint::kFrameEnd);  // the hot-plug event opens it

  platform::KeyboardState keys{};
  host.ReadKeyboard(keys);
  EXPECT_EQ(keys[platform::kKeyEscape], 0);
  // Back pressed and let go between two reads: seen once, as a tapped key is.
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_BACK, 1);
  SDL_JoystickUpdate();
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_BACK, 0);
  SDL_JoystickUpdate();
  host.ReadKeyboard(keys);
  EXPECT_NE(keys[platform::kKeyEscape], 0);
  host.ReadKeyboard(keys);
  EXPECT_EQ(keys[platform::kKeyEscape], 0);
  // The left stick held up is Up for as long as it is held.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  SDL_JoystickUpdate();
  host.ReadKeyboard(keys);
  host.ReadKeyboard(keys);
  EXPECT_NE(keys[platform::kKeyUp], 0);

  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(device);
  host.PumpMessages(platform::PumpPoint::kFrameEnd);  // pulled out: what it held is let go
  host.ReadKeyboard(keys);
  host.ReadKeyboard(keys);
  EXPECT_EQ(keys[platform::kKeyUp], 0);
  host.CloseDisplay();
}

}  // namespace
