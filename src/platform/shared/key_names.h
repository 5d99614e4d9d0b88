// The names a player writes for keys in the settings file: SDL's scancode names
// ("Up", "W", "Space", "Return", "Left Shift"), for every key of the key table.
// They name a key by its place on the keyboard, as the game reads keys.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// Empty when the keyboard code has no name.
std::string_view KeyName(uint8_t code);

// The keyboard code of a key name, ignoring case; 0 when no key has that name.
uint8_t KeyCodeFromName(std::string_view name);

}  // namespace platform
