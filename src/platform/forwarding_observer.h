// An observer that hands every note on to another: the base of the hosts that
// wrap a real one (the recording, the watcher), which watch the game themselves
// and pass on what the observer below them, the real host's, is to see too.
#pragma once

#include "platform/observer.h"

namespace platform {

class ForwardingObserver : public Observer {
 public:
  explicit ForwardingObserver(Observer& inner) : innerObserver_(inner) {}

  void NoteDraw(const Surface& picture, bool fast, const Rect& destination,
                const Rect& source) override {
    innerObserver_.NoteDraw(picture, fast, destination, source);
  }
  void NoteSound(int32_t slot) override { innerObserver_.NoteSound(slot); }
  void NotePassEnd(const char* screen) override { innerObserver_.NotePassEnd(screen); }
  void NoteProgramEnding() override { innerObserver_.NoteProgramEnding(); }

 protected:
  Observer& innerObserver_;
};

}  // namespace platform
