// The replay tool's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace replay {

struct Options {
  std::optional<std::string> script;  // "-" is standard input
  long maxFrames = 20000;
  std::optional<std::string> trace;  // "-" is standard output
  bool draws = false;
  std::optional<std::string> pngFolder;
  std::optional<std::string> dataFolder;
  std::optional<std::string> gif;  // the passes from..to as an animated GIF
  long gifFrom = 1;
  bool gifFromPlay = false;   // --from play: from the first pass of the play screen
  std::optional<long> gifTo;  // the last pass of the run when not given
  bool help = false;
  bool version = false;
};

// What --help prints.
std::string UsageText();
// What --version prints: the tool's name and the project's version.
std::string VersionText();

// Parses the arguments after the program name; on failure returns nothing and
// sets `error` to a one-line message.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

}  // namespace replay
