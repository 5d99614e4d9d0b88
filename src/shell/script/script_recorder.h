// Writes a played session as an input script: the keyboard as each frame read
// it, as down and up changes, and each click on the frame it reaches the game.
#pragma once

#include <ostream>
#include <string>

#include "platform/host.h"
#include "platform/picture/rect.h"

namespace input_script {

class ScriptRecorder {
 public:
  explicit ScriptRecorder(std::ostream& out) : out_(out) {}

  // The keyboard as frame `frame` read it; only changes since the last read are written.
  void KeyboardRead(long frame, const platform::KeyboardState& state);
  // A click that the game handles in the pumps at the end of frame `frame - 1`.
  void Click(long frame, platform::Point at);
  void Comment(const std::string& text);
  // Each frame's lines leave at its end, so a killed game leaves its recording.
  void Flush() { out_.flush(); }
  bool Failed() const { return out_.fail(); }

 private:
  std::ostream& out_;
  platform::KeyboardState last_{};  // a script starts with every key up
};

// The first line of a recording: when, and by which build of the game.
std::string RecordingHeader();

}  // namespace input_script
