// What a player sets and the game keeps between runs: sound, full screen or
// window, how the picture is scaled, and the keys. The file's text is
// `key = value` lines and `#` comments; see SettingsKeysHelp for the keys.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shared/letterbox.h"

namespace platform {

// The game's keys a player may move to other keys, in the file's order.
enum class GameKey : uint8_t { kUp, kDown, kThrow, kYes, kNo, kResume, kQuit };
inline constexpr std::size_t kGameKeyCount = 7;

// The keyboard code the game itself reads for `key`.
uint8_t GameKeyCode(GameKey key);
// Its name in the file: "key_up" ...
std::string_view GameKeySetting(GameKey key);

inline constexpr int32_t kMaxWindowScale = 8;

struct Settings {
  bool fullscreen = true;
  bool mute = false;
  int32_t volume = 100;  // 0-100
  ScaleMode scale = ScaleMode::kFit;
  int32_t windowScale = 0;  // the window as a multiple of 800x600; 0 follows the desktop's scale
  // The key the player presses for each game key, by keyboard code.
  std::array<uint8_t, kGameKeyCount> keys = {200, 208, 57, 21, 49, 59, 1};
  friend bool operator==(const Settings&, const Settings&) = default;
};

// The window's size as a multiple of 800x600: the setting, or else the desktop's
// scale (`desktopDpi` / 96, 1 when unknown), never so large that the window
// leaves a screen of `screenWidth` x `screenHeight`, and at least 1.
int32_t WindowScale(const Settings& settings, double desktopDpi, int32_t screenWidth,
                    int32_t screenHeight);

// A line of the text that could not be used, and what it should have held.
struct SettingsProblem {
  int32_t line = 0;  // from 1
  std::string expected;
};

// A settings text as read. Its lines are kept, so that a rewrite leaves unknown
// keys (a later version's), comments and lines it could not read as they were.
struct SettingsText {
  Settings settings;  // the defaults wherever the text says nothing usable
  std::vector<std::string> lines;
  std::vector<SettingsProblem> problems;
};

SettingsText ParseSettings(std::string_view text);

// The text for `settings`: each known key's line given its value in place, the
// known keys that are missing added at the end, every other line as it was.
// With no lines, a new file with a comment on top.
std::string RenderSettings(const std::vector<std::string>& lines, const Settings& settings);

// The one line that tells the player of the problems in `source` (a file's path):
// the first, with its line, and how many more there are.
std::string ProblemLine(const std::string& source, const std::vector<SettingsProblem>& problems);

// The keys, their values and defaults, one line each, for --help.
std::string SettingsKeysHelp();

}  // namespace platform
