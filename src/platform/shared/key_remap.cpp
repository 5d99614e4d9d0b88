/*
 * Builds the lookup from an identity map, clearing given-up keys before assigning new ones.
 */
#include "platform/shared/key_remap.h"

namespace platform {

KeyRemap::KeyRemap() {
  for (std::size_t i = 0; i < map_.size(); ++i) map_[i] = static_cast<uint8_t>(i);
}

KeyRemap::KeyRemap(const Settings& settings) : KeyRemap() {
  for (std::size_t i = 0; i < kGameKeyCount; ++i) {
    const uint8_t own = GameKeyCode(static_cast<GameKey>(i));
    if (settings.keys[i] != own) map_[own] = 0;
  }
  // Needs its own pass: were two game keys swapped, one loop would clear an entry just assigned.
  for (std::size_t i = 0; i < kGameKeyCount; ++i) {
    map_[settings.keys[i]] = GameKeyCode(static_cast<GameKey>(i));
  }
}

}  // namespace platform
