// Writes a run's trace: gathers each pass's sounds and draws, and writes the
// pass's line when it ends, then the run's last line.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/picture/rect.h"
#include "platform/picture/surface.h"
#include "shell/trace/trace_line.h"

namespace trace {

class TraceWriter {
 public:
  // With `draws`, each line lists the pass's picture draws as well. With
  // `flushEachPass`, a run that is killed still leaves every finished pass behind.
  TraceWriter(std::ostream& out, bool draws, bool flushEachPass)
      : out_(out), draws_(draws), flush_(flushEachPass) {}

  void Sound(int32_t slot) { sounds_.push_back(slot); }
  void Draw(const platform::Surface& picture, bool fast, const platform::Rect& destination,
            const platform::Rect& source);
  // Writes pass `frame`'s line and starts gathering the next pass's.
  void Pass(long frame, const char* screen);
  void Exited(long frame, int status);
  void Stopped(long frame);
  bool Failed() const { return out_.fail(); }

 private:
  std::ostream& out_;
  bool draws_;
  bool flush_;
  std::vector<int32_t> sounds_;
  std::vector<DrawNote> drawn_;
};

}  // namespace trace
