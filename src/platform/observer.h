// What watches the game as it runs: every picture drawn, every sound slot played,
// the end of every pass and the start of the program's end. The trace, the replay
// tool, the watcher and the web page's prompts see the game through it; a game
// host needs none, so these hooks are not the Host's and a backend that has no
// use for them implements nothing.
#pragma once

#include <cstdint>

#include "platform/picture/rect.h"
#include "platform/picture/surface.h"

namespace platform {

class Observer {
 public:
  virtual ~Observer() = default;

  virtual void NoteDraw(const Surface& /*picture*/, bool /*fast*/, const Rect& /*destination*/,
                        const Rect& /*source*/) {}
  virtual void NoteSound(int32_t /*slot*/) {}
  virtual void NotePassEnd(const char* /*screen*/) {}
  // The pass in which the program ends never reaches its end: it is noted here.
  virtual void NoteProgramEnding() {}
};

// The observer of a game nobody watches: it ignores everything.
Observer& Unobserved();

// The observer the shell installed for the running game; Unobserved() when none is.
Observer& CurrentObserver();
void SetObserver(Observer* observer);

}  // namespace platform
