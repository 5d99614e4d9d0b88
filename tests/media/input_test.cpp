/*
 * Drives the keyboard and pointer modules against a scripted `host`. The keyboard test sets raw
 * key bytes, calls `ReadKeyboard` and inspects the `KeyDown` snapshot it leaves; the pointer tests
 * compare the recorded show and hide calls, or the coordinates returned.
 */
#include <gtest/gtest.h>

#include "media/cursor.h"
#include "media/dinput.h"
#include "platform/system.h"
#include "support/headless_game.h"

namespace {
using InputTest = test_support::HeadlessGame;
}

TEST_F(InputTest, ReadKeyboardCopiesCodesOneTo211AndAnyNonZeroByteIsDown) {
  DInput::InitDirectInput(platform::FormWindowHandle());
  host.keys[0] = 0x80;
  host.keys[57] = 1;
  host.keys[208] = 0x80;
  host.keys[211] = 0x80;
  host.keys[219] = 0x80;
  DInput::ReadKeyboard();
  EXPECT_FALSE(DInput::KeyDown[0]);
  EXPECT_TRUE(DInput::KeyDown[DInput::DIK_SPACE]);
  EXPECT_TRUE(DInput::KeyDown[DInput::DIK_DOWN]);
  EXPECT_TRUE(DInput::KeyDown[211]);
  int down = 0;
  // Five bytes were set, but only 57, 208 and 211 count: 0 and 219 lie outside the copied range of
  // 1 to 211.
  for (int code = 0; code <= 211; ++code) down += DInput::KeyDown[code];
  EXPECT_EQ(down, 3) << "code 219 and code 0 must not reach the game";
  host.keys[57] = 0;
  DInput::ReadKeyboard();
  EXPECT_FALSE(DInput::KeyDown[DInput::DIK_SPACE]);
  DInput::ReleaseKeyboard();
  EXPECT_FALSE(host.keyboardOpen);
  EXPECT_THROW(DInput::ReadKeyboard(), platform::RuntimeError);
}

TEST_F(InputTest, PointerCallsFollowTheModulesOwnFlag) {
  Cursor::ToggleCursor();  // before InitCursor: shows
  Cursor::InitCursor();
  Cursor::ToggleCursor();
  Cursor::ToggleCursor();
  Cursor::RestoreCursor();
  // One entry per call, in order: toggle shows, init shows, toggle hides, toggle shows, restore
  // shows.
  EXPECT_EQ(host.pointerCalls, (std::vector<bool>{true, true, false, true, true}));
  EXPECT_TRUE(Cursor::CursorShown);
}

TEST_F(InputTest, EachCoordinateIsAFreshQuery) {
  host.pointer = {10, 20};
  const int32_t x = Cursor::CursorX();
  // Moving the pointer between the calls exposes a cached position, which would give y as 20
  // instead of 40.
  host.pointer = {30, 40};
  const int32_t y = Cursor::CursorY();
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 40);
}
