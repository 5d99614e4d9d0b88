// The pass in which the program ends is written once: as shutdown begins, or,
// when an error that no handler took ended the run without a shutdown, as the
// run finishes (if a screen was running). A second shutdown, after an error in
// the first, writes nothing. The recording and the replay tool both keep to it.
#pragma once

namespace record {

class EndingPass {
 public:
  // Whether this shutdown writes the pass: only the first.
  bool AtShutdown() {
    const bool write = !written_;
    written_ = true;
    return write;
  }
  // Whether the run's end writes it: when no shutdown did and a screen ran.
  bool AtFinish(const char* screen) {
    const bool write = !written_ && screen != nullptr;
    written_ = true;
    return write;
  }

 private:
  bool written_ = false;
};

}  // namespace record
