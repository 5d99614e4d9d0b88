#include "replay/script.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "shell/record/script_keys.h"

namespace replay {
namespace {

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
  for (const record::ScriptKey& key : record::kScriptKeys) {
    if (key.name == name) return key.code;
  }
  long code = 0;
  if (name[0] != '-' && ParseWhole(name, 0, 255, code)) return static_cast<int>(code);
  return std::nullopt;
}

}  // namespace

std::optional<Script> ParseScript(std::istream& in, std::string& error) {
  Script script;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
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
      return bad("frame '" + w[0] + "' is not a whole number of at least 1");
    }
    if (w.size() < 2) return bad("an action is missing");
    const std::string& action = w[1];
    if (action == "down" || action == "up") {
      if (w.size() != 3) return bad(action + " takes one key");
      const auto key = KeyCode(w[2]);
      if (!key) return bad("unknown key '" + w[2] + "'");
      a.kind = action == "down" ? Action::Kind::kKeyDown : Action::Kind::kKeyUp;
      a.key = *key;
    } else if (action == "click" || action == "move") {
      if (w.size() != 4) return bad(action + " takes two coordinates");
      long x = 0, y = 0;
      if (!ParseWhole(w[2], INT32_MIN, INT32_MAX, x) ||
          !ParseWhole(w[3], INT32_MIN, INT32_MAX, y)) {
        return bad("coordinates '" + w[2] + " " + w[3] + "' are not whole numbers");
      }
      if (a.frame == 1) return bad(action + " cannot come on frame 1: nothing runs before it");
      a.kind = action == "click" ? Action::Kind::kClick : Action::Kind::kMove;
      a.x = static_cast<int32_t>(x);
      a.y = static_cast<int32_t>(y);
    } else {
      return bad("unknown action '" + action + "'");
    }
    script.push_back(a);
  }
  std::stable_sort(script.begin(), script.end(),
                   [](const Action& l, const Action& r) { return l.frame < r.frame; });
  return script;
}

}  // namespace replay
