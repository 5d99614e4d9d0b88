// The game played on its own host with its session recorded and traced, as the
// command line asks.
#pragma once

#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/observer.h"

namespace record {

struct SessionFiles {
  std::optional<std::string> record;  // the input script
  std::optional<std::string> trace;   // "-" is standard output
  bool draws = false;
};

// Why `files` cannot be written as asked, or "" when they can: the recording and
// the trace in one file, or the trace to a standard output that was closed.
std::string SessionFilesProblem(const SessionFiles& files, bool outputClosed);

// Runs the program on `host`, watched by `observer` as well, writing what `files`
// asks for; returns the exit status. A file that cannot be opened ends it before
// the game starts (status 2); one that fails while written makes a clean end
// status 1.
int RunRecorded(platform::Host& host, platform::Observer& observer, const SessionFiles& files);

}  // namespace record
