// The window and system services the game takes from its host, by the names the
// game's code uses for them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host.h"
#include "platform/picture/rect.h"

namespace platform {

int32_t FormWindowHandle();
void ShowForm();
// Handles every pending window message (clicks reach the form here), then returns.
void PumpMessages(PumpPoint point = PumpPoint::kWait);
// Folder of the executable, without a trailing separator.
std::string AppFolder();
// A file in the data folder beside the executable.
std::string DataFile(const std::string& name);
void ShowMessage(const std::string& text);
// Ends the program at once with `status`; never returns.
[[noreturn]] void EndProgram(int status);

void ShowCursor(bool show);
void GetCursorPos(Point& point);
int32_t GetTickCount();

}  // namespace platform
