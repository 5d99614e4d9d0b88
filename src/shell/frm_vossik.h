// FrmVossik: the game's one window, its start-up, the screen loop that runs one
// screen at a time, click dispatch, and the one orderly way out.
#pragma once

#include "platform/host.h"
#include "platform/observer.h"

namespace FrmVossik {

// The branch of the screen loop running now (or last, once the program has ended):
// "entry", "info", "game", or nullptr before the first.
extern const char* CurrentScreen;

void Form_Load();
void Form_Click();
[[noreturn]] void RunScreens();
// Shuts everything down in order and ends the program with `status`.
[[noreturn]] void ExitProgram(int status = 0);

// Every module variable back to its value when the program starts.
void ResetModule();
// The same for every module of the game, as a fresh process finds them: a run
// starts so, and tests that share one process start each case so.
void ResetAllModules();

// Starts the program on `host`, watched by `observer`, and returns its exit
// status when it ends.
int RunProgram(platform::Host& host, platform::Observer& observer);

}  // namespace FrmVossik
