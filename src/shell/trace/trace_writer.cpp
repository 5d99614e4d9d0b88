/*
 * Turns what was gathered since the last pass into one line, then empties both lists so that no
 * sound or draw is written twice.
 */
#include "shell/trace/trace_writer.h"

namespace trace {

void TraceWriter::Draw(const platform::Surface& picture, bool fast,
                       const platform::Rect& destination, const platform::Rect& source) {
  if (draws_) drawn_.push_back({picture.name, fast, destination, source});
}

void TraceWriter::Pass(long frame, const char* screen) {
  // A null pointer leaves the draws key out, while an empty list still writes an empty array.
  out_ << TraceLine(frame, screen, sounds_, draws_ ? &drawn_ : nullptr) << '\n';
  if (flush_) out_.flush();
  sounds_.clear();
  drawn_.clear();
}

void TraceWriter::Exited(long frame, int status) {
  out_ << EndLine(true, frame, status) << '\n' << std::flush;
}

void TraceWriter::Stopped(long frame) {
  out_ << EndLine(false, frame, 0) << '\n' << std::flush;
}

}  // namespace trace
