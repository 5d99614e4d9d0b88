// The command line of the game: a small table of options, each one line, parsed
// without touching the host.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/record/record_session.h"
#include "shell/watch/watch_request.h"

namespace shell {

struct Options {
  bool help = false;                      // list the options and quit
  bool version = false;                   // print the version and quit
  bool stats = false;                     // print the frame and start-up figures when the game ends
  bool window = false;                    // start in the 800x600 window instead of full screen
  bool noFocusPause = false;              // play on while the window is unfocused or minimised
  std::optional<std::string> dataFolder;  // --data: the pictures and sounds are there
  std::optional<std::string> settingsFile;  // --settings: the player's settings are kept there
  record::SessionFiles session;           // --record, --trace, --draws
  watch::WatchRequest watch;              // --play, --speed
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& arguments);

// The --help text: a usage line and one line per option.
std::string HelpText();

// The --version line: "vossik 1.1.0".
std::string VersionText();

}  // namespace shell
