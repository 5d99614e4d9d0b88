#include "shell/script/script.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "platform/runtime/printable.h"
#include "shell/script/script_keys.h"

namespace input_script {
namespace {

using platform::Printable;

bool ParseWhole(const std::string& text, long low, long high, long& out) {
  if (text.empty()) return false;
  std::size_t start = text[0] == '-' ? 1 : 0;
  if (start == text.size()) return false;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  errno = 0;
  const long v = std::strtol(text.c_str(), nullptr, 10);
  if (errno != 0 || v < low || v > high) return false;
  out = v;
  return true;
}

std::optional<int> KeyCode(const std::string& name) {
  for (const ScriptKey& key : kScriptKeys) {
    if (key.name == name) return key.code;
  }
  long code = 0;
  if (name[0] != '-' && ParseWhole(name, 0, 255, code)) return static_cast<int>(code);
  return std::nullopt;
}

// A word of the script as a refusal quotes it: enough to find it, never a whole page.
std::string Quoted(const std::string& word) {
  // Built by appending: GCC 12 misreads "'" + std::string&& as an overlapping copy.
  std::string quoted(1, '\'');
  quoted += Printable(word, 40);
  quoted += '\'';
  return quoted;
}

}  // namespace

std::optional<Script> ParseScriptText(std::string_view text, std::string& error) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(3);
  Script script;
  int number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    ++number;
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    if (end - at > kMaxScriptLineBytes) {
      error = "line " + std::to_string(number) + ": longer than " +
              std::to_string(kMaxScriptLineBytes) + " bytes; a script line is FRAME ACTION ARGS";
      return std::nullopt;
    }
    std::string line(text.substr(at, end - at));
    at = end;
    if (at < text.size() && text[at] == '\r') ++at;  // CR alone, or the CR of CRLF
    if (at < text.size() && text[at] == '\n') ++at;
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    auto bad = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    Action a;
    if (w[0][0] == '-' || !ParseWhole(w[0], 1, 2147483647L, a.frame)) {
      return bad("frame " + Quoted(w[0]) + " is not a whole number of at least 1");
    }
    if (w.size() < 2) return bad("an action is missing");
    const std::string& action = w[1];
    if (action == "down" || action == "up") {
      if (w.size() != 3) return bad(action + " takes one key");
      const auto key = KeyCode(w[2]);
      if (!key) return bad("unknown key " + Quoted(w[2]));
      a.kind = action == "down" ? Action::Kind::kKeyDown : Action::Kind::kKeyUp;
      a.key = *key;
    } else if (action == "click" || action == "move") {
      if (w.size() != 4) return bad(action + " takes two coordinates");
      long x = 0, y = 0;
      if (!ParseWhole(w[2], INT32_MIN, INT32_MAX, x) ||
          !ParseWhole(w[3], INT32_MIN, INT32_MAX, y)) {
        return bad("coordinates " + Quoted(w[2] + " " + w[3]) + " are not whole numbers");
      }
      if (a.frame == 1) return bad(action + " cannot come on frame 1: nothing runs before it");
      a.kind = action == "click" ? Action::Kind::kClick : Action::Kind::kMove;
      a.x = static_cast<int32_t>(x);
      a.y = static_cast<int32_t>(y);
    } else {
      return bad("unknown action " + Quoted(action));
    }
    script.push_back(a);
  }
  std::stable_sort(script.begin(), script.end(),
                   [](const Action& l, const Action& r) { return l.frame < r.frame; });
  return script;
}

std::optional<Script> ParseScript(std::istream& in, std::string& error) {
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  return ParseScriptText(text, error);
}

}  // namespace input_script
