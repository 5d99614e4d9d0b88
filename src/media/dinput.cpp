/*
 * Copies the host's raw key bytes into a table of pressed keys. InitDirectInput must run before
 * ReadKeyboard, which raises an error otherwise, while ReleaseKeyboard may be called at any time.
 * Between reads the table keeps its last values.
 */
#include "media/dinput.h"

#include "platform/runtime/runtime_error.h"

namespace DInput {

platform::KeyboardState KeyboardState{};
platform::FixedArray<bool, 212> KeyDown;
bool KeyboardAcquired = false;

void InitDirectInput(int32_t window) {
  (void)window;
  platform::CurrentHost().OpenKeyboard();
  KeyboardAcquired = true;
}

void ReadKeyboard() {
  if (!KeyboardAcquired) platform::RaiseCallFailed("the keyboard is not set up");
  platform::CurrentHost().ReadKeyboard(KeyboardState);
  // Code 0 and codes above 211 never reach the game.
  for (int32_t code = 1; code <= KeyDown.UpperBound(); ++code) {
    // Any nonzero byte counts as pressed, and released keys are set back to false.
    KeyDown[code] = KeyboardState[static_cast<std::size_t>(code)] != 0;
  }
}

void ReleaseKeyboard() {
  if (!KeyboardAcquired) return;
  platform::CurrentHost().CloseKeyboard();
  KeyboardAcquired = false;
}

void ResetModule() {
  KeyboardState = {};
  KeyDown = {};
  KeyboardAcquired = false;
}

}  // namespace DInput
