// Runs a program as its own process, the way a player or a script would, and
// tells what it left behind: its status, its stderr lines and its peak memory.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace badfiles {

struct ToolRun {
  int status = -1;                 // exit status, or 128 + signal
  std::vector<std::string> lines;  // stderr, line by line
  long peakKilobytes = 0;
  bool timedOut = false;
  bool stopped = false;  // ended by SIGTERM once `enough` said so
};

// Runs `program` with `args`, stdout to /dev/null, killing it after `seconds`.
// Descriptors in `closed` (bit 0 for stdin, 1 for stdout, 2 for stderr) start
// closed, as with `<&-`, `>&-` or `2>&-`; a closed stderr leaves `lines` empty.
// With `enough`, a program still running when it returns true is sent SIGTERM.
ToolRun RunTool(const std::string& program, const std::vector<std::string>& args, int seconds = 30,
                unsigned closed = 0, const std::function<bool()>& enough = {});

}  // namespace badfiles
