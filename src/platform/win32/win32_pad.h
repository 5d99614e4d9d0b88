// XInput's controllers through the shared mapping table: what changed between
// two readings of one controller becomes the same key presses and clicks as on
// the desktop.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <xinput.h>

#include "platform/shared/key_latch.h"
#include "platform/shared/pad_map.h"

namespace platform {

// Applies the change from `before` to `now`; returns true when the click button went down.
bool ApplyPadChange(const XINPUT_GAMEPAD& before, const XINPUT_GAMEPAD& now, ControllerKeys& keys,
                    KeyLatch& latch);

}  // namespace platform
