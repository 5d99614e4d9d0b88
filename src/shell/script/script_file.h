// Reading a replay script from a file or from standard input, with limits: a
// script on a FIFO, a device or a folder, or one too large, is refused rather
// than waited for or read without end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace input_script {

inline constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

// The text of the script at `path` ("-" is standard input; `inputClosed` when
// the program was started with it closed). On failure returns nothing and sets
// `error` to the one-line cause, naming the file as the `what` ("recording" for a
// game to watch).
std::optional<std::string> ReadScriptText(const std::string& path, bool inputClosed,
                                          std::string& error, const std::string& what = "script");

}  // namespace input_script
