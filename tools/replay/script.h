// Replay scripts: one input action per line, "FRAME ACTION ARGS".
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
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

// Outside text made safe for one line of a terminal: control bytes and broken
// UTF-8 shown as \xNN escapes, and cut after `limit` characters.
std::string Printable(std::string_view text, std::size_t limit = 300);

}  // namespace replay
