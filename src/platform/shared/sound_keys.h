// The host's sound keys, the same on every platform: M switches the sound off
// and on, 9 and 0 turn the volume down and up by 10. The game never sees them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/shared/settings.h"

namespace platform {

// By key name (key_names.h): "M", "9", "0".
bool IsSoundKey(std::string_view keyName);

struct SoundKeyResult {
  Settings settings;
  std::string message;  // for the player: "Sound off", "Volume 70 %"
};

// What the sound key `keyName` makes of `settings`; nullopt for any other key.
std::optional<SoundKeyResult> PressSoundKey(const Settings& settings, std::string_view keyName);

class SettingsStore;

// The sound key `keyName` pressed: the store keeps what it makes of the
// settings. Returns the message for the player, nullopt for any other key;
// `problem` is the line to report when the settings could not be stored.
std::optional<std::string> KeepSoundKey(SettingsStore& store, std::string_view keyName,
                                        std::string& problem);

// The loudness every sound plays at, 0-100: none while muted.
int32_t SoundLevel(const Settings& settings);

}  // namespace platform
