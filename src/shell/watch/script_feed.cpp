/*
 * Finds one frame's actions by binary search in the script, which must be in order of frame, and
 * applies the key actions among them to a keyboard state that the caller keeps.
 */
#include "shell/watch/script_feed.h"

#include <algorithm>

namespace watch {

std::span<const input_script::Action> ScriptFeed::ActionsOf(long frame) const {
  const auto byFrame = [](const input_script::Action& a, long f) { return a.frame < f; };
  const std::vector<input_script::Action>& actions = script_.actions;
  // With actions on frames 3, 5, 5 and 9, frame 5 gives two from index 1 and frame 4 an empty
  // span.
  const auto first = std::lower_bound(actions.begin(), actions.end(), frame, byFrame);
  auto last = first;
  while (last != actions.end() && last->frame == frame) ++last;
  // From a pointer and a count: older standard libraries know no other way.
  return {actions.data() + (first - actions.begin()), static_cast<std::size_t>(last - first)};
}

void ScriptFeed::ApplyKeys(long frame, platform::KeyboardState& keys) const {
  for (const input_script::Action& a : ActionsOf(frame)) {
    if (a.kind == input_script::Action::Kind::kKeyDown)
      keys[static_cast<std::size_t>(a.key)] = 0x80;
    if (a.kind == input_script::Action::Kind::kKeyUp) keys[static_cast<std::size_t>(a.key)] = 0;
  }
}

}  // namespace watch
