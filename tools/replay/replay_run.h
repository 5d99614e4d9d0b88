// Runs the whole game on the headless host from a script, writing a trace line
// and optionally a picture for every pass of the screen loop.
#pragma once

#include <ostream>

#include "replay/command_line.h"
#include "shell/script/script.h"

namespace replay {

using input_script::Action;
using input_script::Script;

// Returns the exit status: the game's own, or 0 when the frame limit was reached.
int Replay(const Options& options, const Script& script, std::ostream* trace,
           const std::string& appFolder);

}  // namespace replay
