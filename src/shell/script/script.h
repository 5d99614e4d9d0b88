// Input scripts, as the replay tool and the game's --play read them: one input action per line,
// "FRAME ACTION ARGS".
//
// A key action holds from frame FRAME on. A click or move on frame N arrives in the pump at
// the end of frame N-1, so frame N's steps are the first to see it; none can come
// on frame 1. The title runs frames 1 to 72 and hands over inside frame 72, so a
// click on frame 73 lands before the info screen's set-up, which forgets it: the
// start button is first pressed by a click on frame 74.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace input_script {

struct Action {
  enum class Kind : uint8_t { kKeyDown, kKeyUp, kClick, kMove };
  // Sixteen bytes: the longest script the reader takes fits in a few megabytes.
  int32_t frame = 0;
  Kind kind = Kind::kKeyDown;
  uint8_t key = 0;  // keyboard code, for key actions
  int32_t x = 0;
  int32_t y = 0;
};

// How a recording says it ended: its last line, "# the game ended in frame K
// with status S".
struct RecordedEnd {
  long frame = 0;
  int status = 0;
};

struct Script {
  // In order of frame, those of one frame in file order.
  std::vector<Action> actions;
  // Whether the file starts with the recorder's header: it must then end with
  // the recorder's end line.
  bool recorded = false;
  std::optional<RecordedEnd> end;  // a recording's end line
  long lastFrame = 0;              // the last frame that any action names

  // A recording whose end line is missing: it was cut short after `lastFrame`.
  bool CutShort() const { return recorded && !end; }
};

// "this recording is cut short after frame K", for a script that is.
std::string CutShortWords(const Script& script);

// When a run of `script` ended in `frame` with `status` where its recording
// says the game ended otherwise: the words that say so.
std::optional<std::string> EndDiffers(const Script& script, long frame, int status);

// The longest line a script may have, and the most actions it may hold.
inline constexpr std::size_t kMaxScriptLineBytes = 4096;
inline constexpr std::size_t kMaxScriptActions = 1'000'000;

// Reads a script piece by piece, holding no more of its text than a line.
class ScriptParser {
 public:
  // The next piece, cut anywhere; false on a bad line, with `error` set to "line N: why".
  bool Feed(std::string_view piece, std::string& error);
  // After the last piece: the script, or nothing with `error` set.
  std::optional<Script> Finish(std::string& error);

 private:
  bool Line(bool cut, std::string& error);
  bool Fail(const std::string& why, std::string& error);
  std::string TooLong() const;

  Script script_;
  std::string carry_;       // the line so far
  std::size_t number_ = 0;  // lines read whole
  bool afterCarriageReturn_ = false;
  bool sorted_ = true;
  bool failed_ = false;
};

// On a bad script returns nothing and sets `error` to "line N: why". A byte order
// mark is skipped, and lines may end in LF, CRLF or CR alone. A recording cut
// inside its last line is not refused for that line: it is cut short.
std::optional<Script> ParseScriptText(std::string_view text, std::string& error);
std::optional<Script> ParseScript(std::istream& in, std::string& error);

}  // namespace input_script
