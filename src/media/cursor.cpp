/*
 * Keeps a flag for the pointer's visibility beside the platform's own state, and reads the
 * position afresh for each coordinate. InitCursor sets both to shown, after which ToggleCursor
 * switches them together.
 */
#include "media/cursor.h"

#include "platform/system.h"

namespace Cursor {

bool CursorShown = false;
platform::Point CursorPoint;

void InitCursor() {
  CursorShown = true;
  platform::ShowCursor(true);
}

// Our own flag alone decides which call comes next.
void ToggleCursor() {
  if (CursorShown) {
    CursorShown = false;
    platform::ShowCursor(false);
  } else {
    CursorShown = true;
    platform::ShowCursor(true);
  }
}

int32_t CursorX() {
  platform::GetCursorPos(CursorPoint);
  return CursorPoint.x;
}

int32_t CursorY() {
  platform::GetCursorPos(CursorPoint);
  return CursorPoint.y;
}

// Leaves CursorShown alone, so a toggle after hiding and restoring asks for the pointer to be
// shown again.
void RestoreCursor() {
  platform::ShowCursor(true);
}

void ResetModule() {
  CursorShown = false;
  CursorPoint = {};
}

}  // namespace Cursor
