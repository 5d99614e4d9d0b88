/*
 * Turns the text of an input script into a list of actions ordered by frame, or into one message
 * naming the first bad line. Feed takes the text in pieces of whatever size, gathers each line in
 * carry_ and passes it to Line, which strips the comment and has ReadAction read the rest; Finish
 * handles a last line without a line end and sorts if needed. A script whose first line is the
 * recorder's header is also searched for the recorder's end line, which EndDiffers later compares
 * with how a replay ended. After a failure the parser accepts nothing more.
 */
#include "shell/script/script.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "platform/runtime/printable.h"
#include "shell/script/recording_lines.h"
#include "shell/script/script_keys.h"

namespace input_script {
namespace {

using platform::Printable;

// The two kinds of failure are kept apart because ReadAction words them differently.
enum class Number { kWhole, kNotWhole, kOutOfRange };

// A plain decimal whole number, optionally negative, within [low, high].
Number ParseWhole(std::string_view text, long low, long high, long& out) {
  std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  // Catches both an empty text and a lone minus sign.
  if (start == text.size()) return Number::kNotWhole;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return Number::kNotWhole;
  }
  errno = 0;
  const std::string digits(text);
  const long long v = std::strtoll(digits.c_str(), nullptr, 10);
  // strtoll sets errno when the digits overflow a long long; the range check covers the rest.
  // `out` is written only on success.
  if (errno != 0 || v < low || v > high) return Number::kOutOfRange;
  out = static_cast<long>(v);
  return Number::kWhole;
}

std::optional<uint8_t> KeyCode(std::string_view name) {
  for (const ScriptKey& key : kScriptKeys) {
    if (key.name == name) return key.code;
  }
  long code = 0;
  // The table's names win over numbers. A code such as 65 is taken as it stands and 256 is
  // refused; the test for a minus sign is there for "-0", which ParseWhole would accept as 0.
  if (name[0] != '-' && ParseWhole(name, 0, 255, code) == Number::kWhole) {
    return static_cast<uint8_t>(code);
  }
  return std::nullopt;
}

// A word of the script as a refusal quotes it: enough to find it, never a whole page.
std::string Quoted(std::string_view word) {
  // Built by appending: GCC 12 misreads "'" + std::string&& as an overlapping copy.
  std::string quoted(1, '\'');
  quoted += Printable(word, 40);
  quoted += '\'';
  return quoted;
}

// The words of a line, split where istream's >> would split them.
std::size_t SplitWords(std::string_view line, std::string_view (&words)[5]) {
  std::size_t count = 0;
  std::size_t at = 0;
  constexpr std::string_view kSpaces = " \t\v\f";
  // The longest action has four words, so the fifth place is there to expose a surplus one: "7
  // click 10 20 30" counts 5 and is refused. Words beyond the fifth are not looked at. The views
  // point into `line` and are valid only as long as its text is.
  while (count < 5) {
    at = line.find_first_not_of(kSpaces, at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(kSpaces, at), line.size());
    words[count++] = line.substr(at, end - at);
    at = end;
  }
  return count;
}

// The frame and status of the recorder's end line, if `comment` (after its '#') is one.
std::optional<RecordedEnd> EndLine(std::string_view comment) {
  // These two phrases repeat the wording of RecordingEndComment, with the space that follows the
  // '#'. They must change together with it, or no end line is recognised.
  constexpr std::string_view kFrameStart = " the game ended in frame ";
  constexpr std::string_view kStatusStart = " with status ";
  if (comment.substr(0, kFrameStart.size()) != kFrameStart) return std::nullopt;
  const std::string_view rest = comment.substr(kFrameStart.size());
  const std::size_t middle = rest.find(kStatusStart);
  if (middle == std::string_view::npos) return std::nullopt;
  long frame = 0, status = 0;
  if (ParseWhole(rest.substr(0, middle), 0, INT32_MAX, frame) != Number::kWhole ||
      ParseWhole(rest.substr(middle + kStatusStart.size()), INT32_MIN, INT32_MAX, status) !=
          Number::kWhole) {
    return std::nullopt;
  }
  // Exactly the recorder's words, with nothing after them.
  std::string words(1, ' ');  // appended: GCC 12 misreads " " + std::string&& as an overlap
  // Writing the line again from its numbers catches what ParseWhole lets through: "frame 012"
  // reads as 12, but comes back as "frame 12" and does not match.
  words += RecordingEndComment(frame, static_cast<int>(status));
  if (comment != words) return std::nullopt;
  return RecordedEnd{frame, static_cast<int>(status)};
}

// Reads one line's action into `a`; returns why it is bad, or "".
std::string ReadAction(std::string_view line, Action& a) {
  std::string_view w[5];
  const std::size_t count = SplitWords(line, w);
  // A blank line is no error. It leaves a.frame untouched, and Line takes a frame of 0 to mean
  // that there is no action to store.
  if (count == 0) return "";
  long frame = 0;
  // A minus sign is sorted out first, so "-3" is reported as not a whole number of at least 1,
  // while "0" and "2147483648" are reported as out of range.
  const Number number =
      w[0][0] == '-' ? Number::kNotWhole : ParseWhole(w[0], 1, 2147483647L, frame);
  if (number == Number::kOutOfRange) {
    return "frame " + Quoted(w[0]) + " is out of range: frames run from 1 to 2147483647";
  }
  if (number != Number::kWhole) {
    return "frame " + Quoted(w[0]) + " is not a whole number of at least 1";
  }
  a.frame = static_cast<int32_t>(frame);
  if (count < 2) return "an action is missing";
  const std::string action(w[1]);
  if (action == "down" || action == "up") {
    if (count != 3) return action + " takes one key";
    const auto key = KeyCode(w[2]);
    if (!key) return "unknown key " + Quoted(w[2]);
    a.kind = action == "down" ? Action::Kind::kKeyDown : Action::Kind::kKeyUp;
    a.key = *key;
  } else if (action == "click" || action == "move") {
    if (count != 4) return action + " takes two coordinates";
    long x = 0, y = 0;
    const Number nx = ParseWhole(w[2], INT32_MIN, INT32_MAX, x);
    const Number ny = ParseWhole(w[3], INT32_MIN, INT32_MAX, y);
    // Both coordinates are checked for form before either is checked for range, so "x 99999999999"
    // is reported as not whole numbers.
    if (nx == Number::kNotWhole || ny == Number::kNotWhole) {
      return "coordinates " + Quoted(std::string(w[2]) + " " + std::string(w[3])) +
             " are not whole numbers";
    }
    if (nx != Number::kWhole || ny != Number::kWhole) {
      return "coordinates " + Quoted(std::string(w[2]) + " " + std::string(w[3])) +
             " are out of range: they run from -2147483648 to 2147483647";
    }
    if (a.frame == 1) return action + " cannot come on frame 1: nothing runs before it";
    a.kind = action == "click" ? Action::Kind::kClick : Action::Kind::kMove;
    a.x = static_cast<int32_t>(x);
    a.y = static_cast<int32_t>(y);
  } else {
    return "unknown action " + Quoted(action);
  }
  return "";
}

}  // namespace

std::string CutShortWords(const Script& script) {
  return "this recording is cut short after frame " + std::to_string(script.lastFrame);
}

std::optional<std::string> EndDiffers(const Script& script, long frame, int status) {
  // Without an end line there is nothing to compare, and the result is empty, just as for a match.
  // A recording that ended in frame 120 with status 0 differs from a replay ending in frame 118
  // with status 0.
  if (!script.end || (script.end->frame == frame && script.end->status == status)) {
    return std::nullopt;
  }
  return "the game ended in frame " + std::to_string(frame) + " with status " +
         std::to_string(status) + ", not as recorded (in frame " +
         std::to_string(script.end->frame) + " with status " + std::to_string(script.end->status) +
         ")";
}

bool ScriptParser::Feed(std::string_view piece, std::string& error) {
  if (failed_) return false;
  std::size_t at = 0;
  while (at < piece.size()) {
    // The flag outlives the call: with "1 down 65\r" in one piece and "\n" opening the next, the
    // LF is skipped and not counted as an empty line, which keeps the line numbers in messages
    // right.
    if (afterCarriageReturn_ && piece[at] == '\n') ++at;  // the LF of a CRLF cut between pieces
    afterCarriageReturn_ = false;
    const std::size_t end = piece.find_first_of("\r\n", at);
    if (end == std::string_view::npos) {
      carry_.append(piece.substr(at));
      // The 3 spare bytes leave room for a byte order mark, which Line removes before it applies
      // the exact limit. Checking here keeps carry_ from growing with a text that has no line
      // ends.
      if (carry_.size() > kMaxScriptLineBytes + 3)
        return Fail(TooLong(), error);  // no end in sight
      return true;
    }
    carry_.append(piece.substr(at, end - at));
    afterCarriageReturn_ = piece[end] == '\r';
    at = end + 1;
    if (!Line(false, error)) return false;
    carry_.clear();
  }
  return true;
}

std::optional<Script> ScriptParser::Finish(std::string& error) {
  if (failed_) return std::nullopt;
  if (!carry_.empty() && !Line(true, error)) return std::nullopt;
  if (!sorted_) {
    // The sort is stable because actions of one frame must keep the order of the file: frames 5
    // (down), 3, 5 (up) become 3, 5 (down), 5 (up).
    std::stable_sort(script_.actions.begin(), script_.actions.end(),
                     [](const Action& l, const Action& r) { return l.frame < r.frame; });
  }
  script_.actions.shrink_to_fit();
  // Moves the script out, so the parser is used up after this call.
  return std::move(script_);
}

std::string ScriptParser::TooLong() const {
  return "longer than " + std::to_string(kMaxScriptLineBytes) +
         " bytes; a script line is FRAME ACTION ARGS";
}

bool ScriptParser::Fail(const std::string& why, std::string& error) {
  failed_ = true;
  // number_ counts the lines already finished, so the line at fault is one further on.
  error = "line " + std::to_string(number_ + 1) + ": " + why;
  return false;
}

bool ScriptParser::Line(bool cut, std::string& error) {
  // A view into carry_, which Feed clears only after this call returns.
  std::string_view line = carry_;
  if (number_ == 0) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (line.substr(0, kByteOrderMark.size()) == kByteOrderMark) line.remove_prefix(3);
    script_.recorded = line.substr(0, 2 + kRecordingHeaderStart.size()) ==
                       "# " + std::string(kRecordingHeaderStart);
  }
  if (line.size() > kMaxScriptLineBytes) return Fail(TooLong(), error);
  // A recording's last line without its line end may be cut anywhere: the
  // recording is cut short, and what came before it is what there is.
  if (cut && script_.recorded && !script_.end) return true;
  const auto hash = line.find('#');
  if (hash != std::string_view::npos) {
    // The recorder's end line, whole with its line end (a cut one was left above).
    if (script_.recorded) {
      if (const auto ended = EndLine(line.substr(hash + 1))) script_.end = ended;
    }
    line = line.substr(0, hash);
  }
  Action a;
  const std::string why = ReadAction(line, a);
  if (!why.empty()) return Fail(why, error);
  if (a.frame != 0) {  // not a blank line or a comment
    // Comments and blank lines may still follow the end line, since they leave the frame at 0.
    if (script_.end) return Fail("an action after the recording's end line", error);
    // Tested before the push, so a script with exactly the maximum number of actions is accepted.
    if (script_.actions.size() == kMaxScriptActions) {
      return Fail(
          "more than " + std::to_string(kMaxScriptActions) + " actions; no game needs as many",
          error);
    }
    // lastFrame is the highest frame so far, not the previous line's. Frames 3, 5, 4 clear sorted_
    // at the 4, and lastFrame stays 5; equal frames leave it set.
    sorted_ = sorted_ && a.frame >= script_.lastFrame;
    script_.lastFrame = std::max<long>(script_.lastFrame, a.frame);
    script_.actions.push_back(a);
  }
  ++number_;
  return true;
}

std::optional<Script> ParseScriptText(std::string_view text, std::string& error) {
  ScriptParser parser;
  if (!parser.Feed(text, error)) return std::nullopt;
  return parser.Finish(error);
}

std::optional<Script> ParseScript(std::istream& in, std::string& error) {
  ScriptParser parser;
  char piece[65536];
  // The last read usually comes up short and fails, yet its bytes count: 70000 bytes arrive as
  // 65536 and then 4464, and the next read gets 0 and ends the loop.
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    if (!parser.Feed({piece, static_cast<std::size_t>(in.gcount())}, error)) return std::nullopt;
  }
  return parser.Finish(error);
}

}  // namespace input_script
