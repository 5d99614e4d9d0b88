// Outside text (a path, a script's word) made safe for one line of a terminal:
// control bytes and broken UTF-8 shown as \xNN escapes, invisible and space-like
// characters other than the plain space as \u escapes, and cut after `limit`
// characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

std::string Printable(std::string_view text, std::size_t limit = 300);

// The most of a host's message line shown: room for a long path.
inline constexpr std::size_t kMessageLimit = 2000;

}  // namespace platform
