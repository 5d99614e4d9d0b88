#include "platform/system.h"

#include "platform/runtime/runtime_error.h"

namespace platform {

// The game hands the form's handle to each part it starts; none of them needs
// it, as the host owns the one window.
int32_t FormWindowHandle() {
  return 1;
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
