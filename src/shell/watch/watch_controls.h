// The watcher's own keys, read from the real keyboard while a recording plays:
// they steer the viewing and never reach the game.
#pragma once

#include <optional>
#include <string>

#include "platform/host.h"

namespace watch {

// The speeds a recording plays at: the frame wait divided by this.
inline constexpr int kSlowest = 1;
inline constexpr int kFastest = 8;

// "1", "2", "4" or "8"; nothing for any other text.
std::optional<int> ParseSpeed(const std::string& text);

enum class Command { kNone, kStop, kFaster, kSlower, kHold, kOtherKey };

class WatchControls {
 public:
  // Compares a keyboard read with the one before and returns the first key that
  // went down, as a command; keys that stay down are not repeated.
  Command Read(const platform::KeyboardState& state);

 private:
  platform::KeyboardState last_{};
};

// The mark the window's title shows while watching: "Vossik (watching, 2x)".
std::string WatchMark(int speed, bool held, bool ended);
// The same on the picture's strip, seen in full screen too: "Watching 2x".
std::string WatchNote(int speed, bool held, bool ended);

}  // namespace watch
