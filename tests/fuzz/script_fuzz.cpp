// Any bytes as a replay script: parsed into actions in frame order, or refused with a
// message; read in two pieces cut anywhere, the same script or the same refusal.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "shell/script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::istringstream in{std::string(text)};
  std::string error;
  const auto script = input_script::ParseScript(in, error);
  if (script) {
    for (std::size_t i = 1; i < script->actions.size(); ++i) {
      if (script->actions[i - 1].frame > script->actions[i].frame) __builtin_trap();
    }
  } else if (error.empty()) {
    __builtin_trap();  // a refusal always says why
  }
  // The cut falls where the first byte says.
  const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
  input_script::ScriptParser parser;
  std::string pieceError;
  std::optional<input_script::Script> pieces;
  if (parser.Feed(text.substr(0, cut), pieceError) && parser.Feed(text.substr(cut), pieceError)) {
    pieces = parser.Finish(pieceError);
  }
  if (pieces.has_value() != script.has_value() || pieceError != error) __builtin_trap();
  const auto same = [](const input_script::Action& a, const input_script::Action& b) {
    return a.frame == b.frame && a.kind == b.kind && a.key == b.key && a.x == b.x && a.y == b.y;
  };
  if (script && (!std::equal(pieces->actions.begin(), pieces->actions.end(),
                             script->actions.begin(), script->actions.end(), same) ||
                 pieces->CutShort() != script->CutShort())) {
    __builtin_trap();
  }
  return 0;
}
