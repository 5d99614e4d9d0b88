#include "shell/watch/watch_controls.h"

#include "platform/shared/key_table.h"

namespace watch {
namespace {

// Keyboard codes beyond those the game reads: the main and the keypad's + and -.
constexpr uint8_t kKeyMinus = 12;
constexpr uint8_t kKeyEquals = 13;  // + with Shift, and where most keyboards print it
constexpr uint8_t kKeypadMinus = 74;
constexpr uint8_t kKeypadPlus = 78;

Command CommandOf(uint8_t code) {
  switch (code) {
    // A controller's Back button and A button arrive as Escape and Space, its
    // D-pad as Up and Down.
    case platform::kKeyEscape:
      return Command::kStop;
    case platform::kKeySpace:
      return Command::kHold;
    case kKeyEquals:
    case kKeypadPlus:
    case platform::kKeyUp:
      return Command::kFaster;
    case kKeyMinus:
    case kKeypadMinus:
    case platform::kKeyDown:
      return Command::kSlower;
    default:
      return Command::kOtherKey;
  }
}

}  // namespace

std::optional<int> ParseSpeed(const std::string& text) {
  for (int speed = kSlowest; speed <= kFastest; speed *= 2) {
    if (text == std::to_string(speed)) return speed;
  }
  return std::nullopt;
}

Command WatchControls::Read(const platform::KeyboardState& state) {
  Command command = Command::kNone;
  for (std::size_t code = 1; code < state.size(); ++code) {
    const bool wentDown = state[code] != 0 && last_[code] == 0;
    if (wentDown && command == Command::kNone) command = CommandOf(static_cast<uint8_t>(code));
  }
  last_ = state;
  return command;
}

std::string WatchNote(int speed, bool held, bool ended) {
  if (ended) return "Watching ended: press a key";
  if (held) return "Watching held: Space goes on";
  return "Watching " + std::to_string(speed) + "x";
}

std::string WatchMark(int speed, bool held, bool ended) {
  if (ended) return "Vossik (watching, ended: press a key)";
  if (held) return "Vossik (watching, held)";
  return "Vossik (watching, " + std::to_string(speed) + "x)";
}

}  // namespace watch
