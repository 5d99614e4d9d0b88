/*
 * Finds a frame's actions by binary search in the sorted script and applies the key changes among
 * them.
 */
#include "shell/watch/script_feed.h"

#include <algorithm>

namespace watch {

std::span<const replay::Action> ScriptFeed::ActionsOf(long frame) const {
  const auto byFrame = [](const replay::Action& a, long f) { return a.frame < f; };
  // With frames 1, 3, 3, 7, asking for 3 gives the two in the middle, and asking for 5 gives an
  // empty span.
  const auto first = std::lower_bound(script_.begin(), script_.end(), frame, byFrame);
  auto last = first;
  while (last != script_.end() && last->frame == frame) ++last;
  // From a pointer and a count: older standard libraries know no other way.
  return {script_.data() + (first - script_.begin()), static_cast<std::size_t>(last - first)};
}

void ScriptFeed::ApplyKeys(long frame, platform::KeyboardState& keys) const {
  // Keys without an action keep their state, so a key stays down until its kKeyUp.
  for (const replay::Action& a : ActionsOf(frame)) {
    if (a.kind == replay::Action::Kind::kKeyDown) keys[static_cast<std::size_t>(a.key)] = 0x80;
    if (a.kind == replay::Action::Kind::kKeyUp) keys[static_cast<std::size_t>(a.key)] = 0;
  }
}

}  // namespace watch
