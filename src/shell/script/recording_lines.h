// The comments with which the recorder opens and closes a recording, which the
// reader looks for: a file that opens with the first must close with the second,
// or it was cut short.
#pragma once

#include <string>
#include <string_view>

namespace input_script {

// The start of the first line's comment, which goes on with when and by which build.
inline constexpr std::string_view kRecordingHeaderStart = "Vossik game recorded ";

// The last line's comment.
inline std::string RecordingEndComment(long frame, int status) {
  return "the game ended in frame " + std::to_string(frame) + " with status " +
         std::to_string(status);
}

}  // namespace input_script
