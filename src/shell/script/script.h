// Input scripts, as the replay tool and the game's --play read them: one input action per line, "FRAME ACTION ARGS".
//
// A key action holds from frame FRAME on. A click or move on frame N arrives in the pump at
// the end of frame N-1, so frame N's steps are the first to see it; none can come
// on frame 1. The title runs frames 1 to 72 and hands over inside frame 72, so a
// click on frame 73 lands before the info screen's set-up, which forgets it: the
// start button is first pressed by a click on frame 74.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace input_script {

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

// The longest line a script may have.
inline constexpr std::size_t kMaxScriptLineBytes = 4096;

// On a bad script returns nothing and sets `error` to "line N: why". A byte order
// mark is skipped, and lines may end in LF, CRLF or CR alone.
std::optional<Script> ParseScriptText(std::string_view text, std::string& error);
std::optional<Script> ParseScript(std::istream& in, std::string& error);

}  // namespace input_script
