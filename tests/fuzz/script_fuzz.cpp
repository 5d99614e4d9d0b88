// Any bytes as a replay script: parsed into actions in frame order, or refused with a message.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "shell/script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  const auto script = input_script::ParseScript(in, error);
  if (script) {
    for (std::size_t i = 1; i < script->actions.size(); ++i) {
      if (script->actions[i - 1].frame > script->actions[i].frame) __builtin_trap();
    }
  } else if (error.empty()) {
    __builtin_trap();  // a refusal always says why
  }
  return 0;
}
