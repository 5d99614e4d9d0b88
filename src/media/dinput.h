// DInput: the keyboard, polled once per play frame into KeyDown.
#pragma once

#include <cstdint>

#include "platform/host.h"
#include "platform/runtime/checked_array.h"
#include "platform/shared/key_table.h"

namespace DInput {

// Keyboard codes (set-1 scan codes) of the keys the game reads.
inline constexpr int32_t DIK_ESCAPE = platform::kKeyEscape;
inline constexpr int32_t DIK_Y = platform::kKeyY;
inline constexpr int32_t DIK_N = platform::kKeyN;
inline constexpr int32_t DIK_SPACE = platform::kKeySpace;
inline constexpr int32_t DIK_F1 = platform::kKeyF1;
inline constexpr int32_t DIK_UP = platform::kKeyUp;
inline constexpr int32_t DIK_DOWN = platform::kKeyDown;

extern platform::KeyboardState KeyboardState;
extern platform::FixedArray<bool, 212> KeyDown;  // codes 0..211; 0 is never set
extern bool KeyboardAcquired;

void InitDirectInput(int32_t window);
void ReadKeyboard();
void ReleaseKeyboard();

// Every module variable back to its value when the program starts.
void ResetModule();

}  // namespace DInput
