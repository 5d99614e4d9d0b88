// The key names that input scripts use for the keys the game reads; any other
// key is written as its keyboard code.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/shared/key_table.h"

namespace input_script {

struct ScriptKey {
  uint8_t code;
  std::string_view name;
};

inline constexpr std::array<ScriptKey, 7> kScriptKeys = {{
    {platform::kKeyEscape, "escape"},
    {platform::kKeyY, "y"},
    {platform::kKeyN, "n"},
    {platform::kKeySpace, "space"},
    {platform::kKeyF1, "f1"},
    {platform::kKeyUp, "up"},
    {platform::kKeyDown, "down"},
}};

}  // namespace input_script
