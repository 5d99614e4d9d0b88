// One JSON line per pass of the screen loop: what the game's state was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture/rect.h"

namespace trace {

// One picture draw as it went to the blit.
struct DrawNote {
  std::string picture;  // the picture's file name
  bool fast = false;
  platform::Rect destination;
  platform::Rect source;
};

// `screen` is "entry", "info", "game" or null; `sounds` are slot numbers played;
// `draws` only when the trace shows them.
std::string TraceLine(long frame, const char* screen, const std::vector<int32_t>& sounds,
                      const std::vector<DrawNote>* draws);

// The last line: the program ended in pass `frame` with `status`, or was stopped there.
std::string EndLine(bool exited, long frame, int status);

}  // namespace trace
