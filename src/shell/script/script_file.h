// Reading a script from a file or from standard input, with limits: a script on
// a FIFO, a device or a folder, or one too large, is refused rather than waited
// for or read without end. It is read a piece at a time, so that no more of it
// is held than its actions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "shell/script/script.h"

namespace input_script {

inline constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

// The script at `path` ("-" is standard input; `inputClosed` when the program
// was started with it closed). On failure returns nothing and sets `error` to
// one line: "cannot read the WHAT PATH: why" (`what` is "recording" for a game
// to watch) or "PATH: line N: why".
std::optional<Script> ReadScriptFile(const std::string& path, bool inputClosed, std::string& error,
                                     const std::string& what = "script");

}  // namespace input_script
