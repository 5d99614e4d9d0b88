// The text of the game's message box on Windows, from what went wrong.
#pragma once

#include <string>

namespace platform {

// `cause` is the first failure the game reported ("path: reason"), `message` the
// game's own words; the paths in them are the game's (inside `appFolder`, with
// forward slashes). The box leads with the data file or folder that is missing or
// unreadable, named once in Windows' spelling, and what to do; then the game's words.
std::string PlayerBoxText(const std::string& cause, const std::string& message,
                          const std::string& dataFolder, const std::string& appFolder);

}  // namespace platform
