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

enum class Number { kWhole, kNotWhole, kOutOfRange };

// A plain decimal whole number, optionally negative, within [low, high].
Number ParseWhole(std::string_view text, long low, long high, long& out) {
  std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  if (start == text.size()) return Number::kNotWhole;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return Number::kNotWhole;
  }
  errno = 0;
  const std::string digits(text);
  const long long v = std::strtoll(digits.c_str(), nullptr, 10);
  if (errno != 0 || v < low || v > high) return Number::kOutOfRange;
  out = static_cast<long>(v);
  return Number::kWhole;
}

std::optional<uint8_t> KeyCode(std::string_view name) {
  for (const ScriptKey& key : kScriptKeys) {
    if (key.name == name) return key.code;
  }
  long code = 0;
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
  if (comment != " " + RecordingEndComment(frame, static_cast<int>(status))) return std::nullopt;
  return RecordedEnd{frame, static_cast<int>(status)};
}

// Reads one line's action into `a`; returns why it is bad, or "".
std::string ReadAction(std::string_view line, Action& a) {
  std::string_view w[5];
  const std::size_t count = SplitWords(line, w);
  if (count == 0) return "";
  long frame = 0;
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

std::optional<Script> ParseScriptText(std::string_view text, std::string& error) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(3);
  Script script;
  script.recorded =
      text.substr(0, 2 + kRecordingHeaderStart.size()) == "# " + std::string(kRecordingHeaderStart);
  std::size_t number = 0;
  std::size_t at = 0;
  bool sorted = true;
  while (at < text.size()) {
    ++number;
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    const bool lastLineCut = end == text.size();  // no line end after it
    auto bad = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    if (end - at > kMaxScriptLineBytes) {
      return bad("longer than " + std::to_string(kMaxScriptLineBytes) +
                 " bytes; a script line is FRAME ACTION ARGS");
    }
    // A recording's last line without its line end may be cut anywhere: the
    // recording is cut short, and what came before it is what there is.
    if (script.recorded && lastLineCut && !script.end) break;
    std::string_view line = text.substr(at, end - at);
    at = end;
    if (at < text.size() && text[at] == '\r') ++at;  // CR alone, or the CR of CRLF
    if (at < text.size() && text[at] == '\n') ++at;
    const auto hash = line.find('#');
    if (hash != std::string_view::npos) {
      // The recorder's end line, whole with its line end (a cut one was left above).
      if (script.recorded) {
        if (const auto ended = EndLine(line.substr(hash + 1))) script.end = ended;
      }
      line = line.substr(0, hash);
    }
    Action a;
    const std::string why = ReadAction(line, a);
    if (!why.empty()) return bad(why);
    if (a.frame == 0) continue;  // a blank line or a comment
    if (script.end) return bad("an action after the recording's end line");
    if (script.actions.size() == kMaxScriptActions) {
      return bad("more than " + std::to_string(kMaxScriptActions) +
                 " actions; no game needs as many");
    }
    sorted = sorted && a.frame >= script.lastFrame;
    script.lastFrame = std::max<long>(script.lastFrame, a.frame);
    script.actions.push_back(a);
  }
  if (!sorted) {
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const Action& l, const Action& r) { return l.frame < r.frame; });
  }
  script.actions.shrink_to_fit();
  return script;
}

std::optional<Script> ParseScript(std::istream& in, std::string& error) {
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  return ParseScriptText(text, error);
}

}  // namespace input_script
