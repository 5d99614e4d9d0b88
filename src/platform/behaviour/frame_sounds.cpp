/*
 * Queues sound requests until a frame ends, leaving out those whose buffer was let go.
 */
#include "platform/behaviour/frame_sounds.h"

#include <algorithm>

namespace platform::behaviour {

void FrameSounds::Forget(int32_t buffer) {
  std::erase_if(asked_, [buffer](const Asked& sound) { return sound.buffer == buffer; });
}

void FrameSounds::StartAll(const Start& start) {
  std::vector<Asked> starting;
  // Emptied first, so waiting sounds are dropped even when `start` is empty or throws.
  starting.swap(asked_);
  if (!start) return;
  for (const Asked& sound : starting) start(sound.buffer, sound.looping);
}

}  // namespace platform::behaviour
