// What the command line asks of watching a recorded game: which recording, and
// at what speed to start.
#pragma once

#include <optional>
#include <string>

namespace watch {

struct WatchRequest {
  std::optional<std::string> recording;  // --play FILE
  std::optional<std::string> speed;      // --speed N, as given
};

}  // namespace watch
