// One output of a session, the trace or the recording: a file, or standard
// output for "-". One that may stall (a FIFO, a pipe, a terminal) is written
// from a thread of its own, so that the game never waits on its reader.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "shell/record/background_output.h"

namespace record {

class OutputFile {
 public:
  // Opens `path` for writing; on failure returns false with errno set.
  bool Open(const std::string& path);
  // Where the game writes.
  std::ostream& Stream() { return background_ ? background_->Stream() : *file_; }
  // Whether a write failed because its reader took nothing for too long.
  bool FellBehind() const { return background_ && background_->FellBehind(); }
  // After the last line: whether everything reached the file. `stuck` when a
  // write to a stalled reader is still waiting (the program then ends at once).
  bool Close(bool& stuck);

 private:
  std::shared_ptr<std::ostream> file_;
  std::optional<BackgroundOutput> background_;
};

// "the trace NAME" or "the recording NAME", as messages name them ("-" is standard output).
std::string OutputName(bool isTrace, const std::string& path);

}  // namespace record
