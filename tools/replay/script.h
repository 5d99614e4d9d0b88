// Replay scripts: one input action per line, "FRAME ACTION ARGS".
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace replay {

struct Action {
  enum class Kind { kKeyDown, kKeyUp, kClick, kMove };
  long frame = 0;
  Kind kind = Kind::kKeyDown;
  int key = 0;  // keyboard code, for key actions
  int32_t x = 0;
  int32_t y = 0;
};

// The actions in order of frame, those of one frame in file order.
using Script = std::vector<Action>;

// On a bad script returns nothing and sets `error` to "line N: why".
std::optional<Script> ParseScript(std::istream& in, std::string& error);

}  // namespace replay
