// The player's keys turned into the game's: a key the settings give a game key
// reads as that game key's own, and the game key's own key, given up, reads as
// nothing. The game, its recordings and traces see only the game's keys.
#pragma once

#include <array>
#include <cstdint>

#include "platform/shared/settings.h"

namespace platform {

class KeyRemap {
 public:
  KeyRemap();  // every key as itself
  explicit KeyRemap(const Settings& settings);
  // The keyboard code the game reads for the key with keyboard code `code`; 0 for none.
  uint8_t GameCode(uint8_t code) const { return map_[code]; }

 private:
  std::array<uint8_t, 256> map_{};
};

}  // namespace platform
