/*
 * Opens the recording and the trace, sets up the report of a failed write, and at the end closes
 * both and settles the exit status. Open hands out pointers to streams held here and a callback
 * that captures this object, so it must outlive the host that uses them. failureTold_ carries a
 * failure from play to closing, where it still turns a clean status into 1.
 */
#include "shell/record/session_outputs.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "platform/formats/file_read.h"

namespace record {
namespace {

std::string Cause(int error) {
  return error != 0 ? platform::ErrnoWords(error) : std::string("the write failed");
}

// The error of an output that failed, in the game's words.
std::string FailureWords(const OutputFile& output, int error) {
  // HandOver reports falling behind as EAGAIN, whose system wording would not tell the player what
  // happened.
  return output.FellBehind() ? "nothing has read it for too long" : Cause(error);
}

}  // namespace

bool SessionOutputs::Open(Outputs& outputs) {
  outputs.draws = files_.draws;
  for (const bool isTrace : {false, true}) {
    const std::optional<std::string>& path = isTrace ? files_.trace : files_.record;
    if (!path) continue;
    OutputFile& output = isTrace ? trace_ : script_;
    if (!output.Open(*path)) {
      std::cerr << "vossik: cannot write " << OutputName(isTrace, *path) << ": " << Cause(errno)
                << '\n';
      return false;
    }
    (isTrace ? outputs.trace : outputs.script) = &output.Stream();
  }
  // Told as soon as it happens; the game plays on, and ends with status 1.
  outputs.onWriteFailure = [this](bool isTrace, int error) {
    failureTold_ = true;
    std::cerr << "vossik: cannot write "
              << OutputName(isTrace, isTrace ? *files_.trace : *files_.record) << ": "
              << FailureWords(isTrace ? trace_ : script_, error)
              << "; the game plays on without it\n";
  };
  return true;
}

int SessionOutputs::Close(bool failed, int status) {
  bool anyStuck = false;
  for (const bool isTrace : {true, false}) {
    const std::optional<std::string>& path = isTrace ? files_.trace : files_.record;
    if (!path) continue;
    bool stuck = false;
    errno = 0;
    if (!(isTrace ? trace_ : script_).Close(stuck)) {
      // A stuck reader is named even after an earlier message, as it is the reason the program
      // then ends at once.
      if (!failureTold_ || stuck) {
        std::cerr << "vossik: " << OutputName(isTrace, *path) << " could not be written in full: "
                  << (stuck ? "its reader stopped taking it" : Cause(errno)) << '\n';
      }
      failureTold_ = true;
    }
    // Only noted here, so that the other output is still closed before _Exit, which runs no
    // destructors and flushes no streams.
    anyStuck = anyStuck || stuck;
  }
  // A failure changes only a clean status: 0 becomes 1, while 3 stays 3.
  if ((failed || failureTold_) && status == 0) status = 1;
  // A write that never ends would hold up the program's own end.
  if (anyStuck) std::_Exit(status);
  return status;
}

}  // namespace record
