// Cursor: shows and hides the mouse pointer and tells where it is.
#pragma once

#include <cstdint>

#include "platform/picture/rect.h"

namespace Cursor {

extern bool CursorShown;  // what this module last asked for
extern platform::Point CursorPoint;

void InitCursor();
void ToggleCursor();
int32_t CursorX();  // a fresh query each call
int32_t CursorY();
void RestoreCursor();

// Every module variable back to its value when the program starts.
void ResetModule();

}  // namespace Cursor
