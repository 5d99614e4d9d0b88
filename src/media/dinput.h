// DInput: the keyboard, polled once per play frame into KeyDown.
#pragma once

#include <cstdint>

#include "platform/checked_array.h"
#include "platform/host.h"

namespace DInput {

// Keyboard codes (set-1 scan codes) of the keys the game reads.
inline constexpr int32_t DIK_ESCAPE = 1;
inline constexpr int32_t DIK_Y = 21;
inline constexpr int32_t DIK_N = 49;
inline constexpr int32_t DIK_SPACE = 57;
inline constexpr int32_t DIK_F1 = 59;
inline constexpr int32_t DIK_UP = 200;
inline constexpr int32_t DIK_DOWN = 208;

extern platform::KeyboardState KeyboardState;
extern platform::FixedArray<bool, 212> KeyDown;  // codes 0..211; 0 is never set
extern bool KeyboardAcquired;

void InitDirectInput(int32_t window);
void ReadKeyboard();
void ReleaseKeyboard();

}  // namespace DInput
