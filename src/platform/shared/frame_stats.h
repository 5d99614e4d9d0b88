// The figures of `--stats`: how steady the frames came, what showing them cost,
// the CPU used and how soon the first frame was on screen.
#pragma once

#include <string>
#include <vector>

namespace platform {

class FrameStats {
 public:
  // Times are seconds on one steady clock; `start` is when the program started.
  void NoteStart(double start) { start_ = start; }
  void NotePresent(double begin, double end);
  // The game was held (the player looked away): the wait is no frame period.
  void NoteHold() { lastShown_ = -1; }

  // One line per figure, "name: value unit".
  std::string Report(double cpuSeconds) const;

 private:
  double start_ = 0;
  double firstShown_ = -1;
  double lastShown_ = -1;
  std::vector<double> periods_;  // between one frame on screen and the next, ms
  std::vector<double> showing_;  // spent in showing each frame, ms
};

// Seconds of CPU the process has used, user and system.
double ProcessCpuSeconds();

}  // namespace platform
