// The sounds a frame's steps ask for wait for that frame's picture. The step
// that asks runs a whole frame's wait before the frame that shows it, so a sound
// started at once is heard up to 100 ms before what made it. Every host keeps
// its sounds here and starts them as its frame ends (Layer::EndFrame); each host
// only knows how to start one sound now.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::behaviour {

class FrameSounds {
 public:
  using Start = std::function<void(int32_t buffer, bool looping)>;

  void Ask(int32_t buffer, bool looping) { asked_.push_back({buffer, looping}); }
  // The buffer is let go: a sound of it still waiting never starts.
  void Forget(int32_t buffer);
  // Every sound asked for since the last frame, in the order asked. A start that
  // raises drops the rest: their frame has gone.
  void StartAll(const Start& start);

 private:
  struct Asked {
    int32_t buffer;
    bool looping;
  };
  std::vector<Asked> asked_;
};

}  // namespace platform::behaviour
