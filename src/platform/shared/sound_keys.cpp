/*
 * Turns a sound key into changed settings and a message, then has the store keep them.
 */
#include "platform/shared/sound_keys.h"

#include <algorithm>

#include "platform/shared/settings_store.h"

namespace platform {
namespace {
constexpr int32_t kVolumeStep = 10;
}  // namespace

bool IsSoundKey(std::string_view keyName) {
  return keyName == "M" || keyName == "9" || keyName == "0";
}

std::optional<SoundKeyResult> PressSoundKey(const Settings& settings, std::string_view keyName) {
  if (!IsSoundKey(keyName)) return std::nullopt;
  SoundKeyResult result{settings, {}};
  Settings& s = result.settings;
  if (keyName == "M") {
    s.mute = !s.mute;
    result.message = s.mute ? "Sound off" : "Sound on";
    return result;
  }
  // A player who turns the volume wants to hear it.
  s.mute = false;
  // The ends hold: 95 goes up to 100, and 5 goes down to 0.
  s.volume = std::clamp(s.volume + (keyName == "0" ? kVolumeStep : -kVolumeStep), 0, 100);
  result.message = "Volume " + std::to_string(s.volume) + " %";
  return result;
}

std::optional<std::string> KeepSoundKey(SettingsStore& store, std::string_view keyName,
                                        std::string& problem) {
  std::optional<SoundKeyResult> result = PressSoundKey(store.Current(), keyName);
  if (!result) return std::nullopt;
  // Empty when storing worked; the message is returned either way. For other keys `problem` is
  // left untouched.
  problem = store.Change(result->settings);
  return result->message;
}

int32_t SoundLevel(const Settings& settings) {
  // Muting leaves `volume` alone, so a volume of 70 returns when the sound is switched on.
  return settings.mute ? 0 : std::clamp(settings.volume, 0, 100);
}

}  // namespace platform
