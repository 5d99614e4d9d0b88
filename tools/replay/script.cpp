/*
 * Turns the text of a replay script into actions sorted by frame, or into one error that names the
 * offending line. The stream form reads everything and hands it to the text form, which splits
 * lines, strips comments, breaks each line into words and checks them one after another. The first
 * bad line ends the parse, so a caller gets either a full script or none. Words from the script
 * are quoted in errors only through the escaping routine, which keeps control bytes and broken
 * UTF-8 off the terminal.
 */
#include "replay/script.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "shell/record/script_keys.h"

namespace replay {
namespace {

// Checks the digits by hand first because strtol would also take leading blanks, a plus sign or
// trailing text. On failure `out` keeps its old value.
bool ParseWhole(const std::string& text, long low, long high, long& out) {
  if (text.empty()) return false;
  std::size_t start = text[0] == '-' ? 1 : 0;
  if (start == text.size()) return false;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  // strtol reports overflow only through errno, which it never clears, so a stale value would
  // refuse a good number.
  errno = 0;
  const long v = std::strtol(text.c_str(), nullptr, 10);
  if (errno != 0 || v < low || v > high) return false;
  out = v;
  return true;
}

// Names are tried before numbers, so a table name made of digits would win over the code of that
// value.
std::optional<int> KeyCode(const std::string& name) {
  for (const record::ScriptKey& key : record::kScriptKeys) {
    if (key.name == name) return key.code;
  }
  long code = 0;
  // Without the test for '-', "-0" would parse as 0 and pass the range.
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

// Bytes in a well-formed UTF-8 sequence at `at` that is no control character, or 0.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF; 80 to BF are
  // continuation bytes and cannot lead.
  const std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
  if (n == 0 || at + n > text.size()) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  if (lead == 0xC2 && byte(at + 1) < 0xA0) return 0;  // the C1 controls
  return n;
}

// The code point of a well-formed sequence of `n` bytes.
uint32_t CodePoint(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  uint32_t value = sequence.size() == 2 ? lead & 0x1F : sequence.size() == 3 ? lead & 0x0F : lead & 0x07;
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    // Each continuation byte adds six bits: C2 A0 gives 2 from the lead, then 2 << 6 | 0x20 =
    // 0xA0.
    value = value << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3F);
  }
  return value;
}

// Characters that look like a space or like nothing: a word holding one reads
// the same as one without, so a refusal shows them by number.
bool LooksInvisible(uint32_t c) {
  return c == 0xA0 || c == 0xAD || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 ||
         c == 0xFEFF;
}

}  // namespace

// The limit is tested before each character, so an escape begun below it goes in whole: at 39 of
// 40, a \x1b still brings the output to 43.
std::string Printable(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size() && out.size() < limit) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++at;
    } else if (const std::size_t n = c >= 0x80 ? Utf8Length(text, at) : 0; n > 0) {
      const uint32_t point = CodePoint(text.substr(at, n));
      if (LooksInvisible(point)) {
        char escaped[9];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(point));
        out += escaped;
      } else {
        out.append(text.substr(at, n));
      }
      at += n;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
      ++at;
    }
  }
  // Counts bytes of the input left unread, not characters of output.
  if (at < text.size()) out += "... (" + std::to_string(text.size() - at) + " more bytes)";
  return out;
}

std::optional<Script> ParseScriptText(std::string_view text, std::string& error) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // A mark left in place would stick to the first word, and its frame number would be refused.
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
    // CRLF must pass as one line end, or the line numbers in errors would run double.
    if (at < text.size() && text[at] == '\r') ++at;  // CR alone, or the CR of CRLF
    if (at < text.size() && text[at] == '\n') ++at;
    const auto hash = line.find('#');
    // A '#' cuts even inside a word: "5 down#x" leaves "5 down", refused for want of a key.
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
  // Stable, so a down and an up of one key on the same frame keep their file order; swapped, the
  // key would end in the other state.
  std::stable_sort(script.begin(), script.end(),
                   [](const Action& l, const Action& r) { return l.frame < r.frame; });
  return script;
}

std::optional<Script> ParseScript(std::istream& in, std::string& error) {
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  return ParseScriptText(text, error);
}

}  // namespace replay
