// One JSON line per pass of the screen loop: what the game's state was.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless_host.h"

namespace replay {

// `screen` is "entry", "info", "game" or null; `sounds` are slot numbers played.
std::string TraceLine(long frame, const char* screen, const std::vector<int32_t>& sounds,
                      const std::vector<platform::HeadlessHost::DrawRecord>* draws);

std::string EndLine(bool exited, long frame, int status);

}  // namespace replay
