// Keeps what libraries print straight to the terminal off it for a while. The
// sound library, opening a device that is not there, prints a screen of its own
// lines before SDL reports the failure; the game's one line says it all.
#pragma once

namespace platform {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();  // the terminal back, as it was
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace platform
