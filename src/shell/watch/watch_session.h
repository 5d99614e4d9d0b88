// Watching a recorded game in the game's own window, as the command line asks.
#pragma once

#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/observer.h"
#include "shell/record/record_session.h"
#include "shell/script/script.h"
#include "shell/watch/watch_request.h"

namespace watch {

// A recording read and checked, ready to play.
struct Recording {
  std::string name;  // the file, as given
  input_script::Script script;
  int speed = 1;
};

// Reads the recording and checks the request, before any window opens. On a
// fault returns nothing and sets `error` to one line for the terminal.
std::optional<Recording> LoadRecording(const WatchRequest& request,
                                       const record::SessionFiles& files, std::string& error);

// Plays the recording on `host`, which `observer` watches, tracing it as `files`
// asks. Returns the game's own status when the script ends the program, and 0
// when the watcher stops or lets the last frame go; 2 when the trace cannot be
// opened, 1 when it fails. A recording cut short is watched as far as it goes,
// and then said to be.
int RunWatched(platform::Host& host, platform::Observer& observer, const Recording& recording,
               const record::SessionFiles& files);

}  // namespace watch
