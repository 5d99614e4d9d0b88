/*
 * Passes the game's window, pointer, folder and clock calls to the current host, looked up afresh
 * on each call; ending the program is an exception instead.
 */
#include "platform/system.h"

#include "platform/runtime/runtime_error.h"

namespace platform {

int32_t FormWindowHandle() {
  return CurrentHost().WindowHandle();
}
void ShowForm() {
  CurrentHost().ShowForm();
}
void PumpMessages(PumpPoint point) {
  CurrentHost().PumpMessages(point);
}
std::string AppFolder() {
  return CurrentHost().AppFolder();
}
std::string DataFile(const std::string& name) {
  return CurrentHost().DataFolder() + "/" + name;
}
void ShowMessage(const std::string& text) {
  CurrentHost().ShowMessage(text);
}
void EndProgram(int status) {
  throw ProgramEnded{status};
}

void ShowCursor(bool show) {
  CurrentHost().ShowPointer(show);
}
void GetCursorPos(Point& point) {
  point = CurrentHost().PointerPosition();
}
// The count turns negative from 2^31 milliseconds, about 24.8 days.
int32_t GetTickCount() {
  return static_cast<int32_t>(CurrentHost().Ticks());
}

}  // namespace platform
