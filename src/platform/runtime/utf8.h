// The one test of well-formed UTF-8, for every reader of outside text: the
// trace's strings and the script reader's messages agree on what is a letter.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 where
// there is none: a stray continuation byte, a cut-off sequence, an overlong form,
// a surrogate or a code point past U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

}  // namespace platform
