/*
 * Turns settings text into a Settings value with a list of problems, and writes such a value back
 * into the lines it came from. ParseSettings splits the text, reads each known key over the
 * defaults, then parts game keys that ended up on one key and puts the problems in line order.
 * RenderSettings works from the kept lines, so comments and unknown keys survive a save, and
 * appends the settings no line gave. ReadValue and ValueText are the two halves of one format and
 * have to change together.
 */
#include "platform/shared/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/runtime/printable.h"
#include "platform/shared/key_names.h"
#include "platform/shared/key_table.h"

namespace platform {
namespace {

// Indexed by GameKey, as is kKeySettings below, so both lists must keep the order of the enum.
constexpr std::array<uint8_t, kGameKeyCount> kGameCodes = {kKeyUp, kKeyDown, kKeySpace, kKeyY,
                                                           kKeyN,  kKeyF1,   kKeyEscape};
constexpr std::array<std::string_view, kGameKeyCount> kKeySettings = {
    "key_up", "key_down", "key_throw", "key_yes", "key_no", "key_resume", "key_quit"};

// Keys the hosts keep for themselves: the sound keys and the screenshot.
constexpr std::array<std::string_view, 4> kHostKeys = {"M", "9", "0", "F12"};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // Lines are split at '\n' alone, so one that ended in "\r\n" still carries its '\r' here.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Text a player could have written: no control bytes but tabs, no broken UTF-8.
bool Readable(std::string_view line) {
  // The line passes only if Printable gives it back unchanged. Tabs become spaces in a copy first,
  // so that a tab alone does not fail it.
  std::string spaced(line);
  std::replace(spaced.begin(), spaced.end(), '\t', ' ');
  return Printable(spaced, spaced.size()) == spaced;
}

std::string Lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::optional<bool> YesNo(std::string_view value) {
  const std::string v = Lowered(value);
  if (v == "yes" || v == "true" || v == "on" || v == "1") return true;
  if (v == "no" || v == "false" || v == "off" || v == "0") return false;
  return std::nullopt;
}

std::optional<int32_t> Whole(std::string_view value, int32_t low, int32_t high) {
  int32_t n = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
  // The number must take up the whole text: "80%" stops at the '%' and is refused. Empty text, a
  // leading '+' and a number too big for 32 bits are refused as well.
  if (error != std::errc() || end != value.data() + value.size() || n < low || n > high) {
    return std::nullopt;
  }
  return n;
}

std::string_view YesNoText(bool b) {
  return b ? "yes" : "no";
}

// The text before '=' of a `key = value` line, lowered; empty for comments,
// blank lines and lines without '='.
std::string KeyOf(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == '#') return {};
  const std::size_t eq = trimmed.find('=');
  if (eq == std::string_view::npos) return {};
  return Lowered(Trim(trimmed.substr(0, eq)));
}

// The known keys, in the order a new file lists them.
constexpr std::array<std::string_view, 5> kPlainSettings = {"fullscreen", "mute", "volume", "scale",
                                                            "window_scale"};

std::optional<std::size_t> GameKeyIndex(std::string_view key) {
  for (std::size_t i = 0; i < kGameKeyCount; ++i) {
    if (kKeySettings[i] == key) return i;
  }
  return std::nullopt;
}

bool IsKnown(std::string_view key) {
  return std::find(kPlainSettings.begin(), kPlainSettings.end(), key) != kPlainSettings.end() ||
         GameKeyIndex(key).has_value();
}

// A key without a branch here is taken for a game key, and GameKeyIndex is then dereferenced
// unchecked. Callers pass known keys only, and a new plain setting needs its branch here and in
// ReadValue.
std::string ValueText(const Settings& s, std::string_view key) {
  if (key == "fullscreen") return std::string(YesNoText(s.fullscreen));
  if (key == "mute") return std::string(YesNoText(s.mute));
  if (key == "volume") return std::to_string(s.volume);
  if (key == "scale") return s.scale == ScaleMode::kWhole ? "whole" : "fit";
  if (key == "window_scale") return s.windowScale == 0 ? "auto" : std::to_string(s.windowScale);
  return std::string(KeyName(s.keys[*GameKeyIndex(key)]));
}

// Reads `value` into `s` for the known `key`; otherwise what was expected.
std::string ReadValue(Settings& s, const std::string& key, std::string_view value) {
  // An empty return means the value was taken. On a refusal `s` stays untouched, so the default,
  // or what an earlier line set, remains in force.
  if (key == "fullscreen" || key == "mute") {
    const auto b = YesNo(value);
    if (!b) return "yes or no";
    (key == "mute" ? s.mute : s.fullscreen) = *b;
    return {};
  }
  if (key == "volume") {
    const auto n = Whole(value, 0, 100);
    if (!n) return "a whole number from 0 to 100";
    s.volume = *n;
    return {};
  }
  if (key == "scale") {
    const std::string v = Lowered(value);
    if (v != "fit" && v != "whole") return "fit or whole";
    s.scale = v == "whole" ? ScaleMode::kWhole : ScaleMode::kFit;
    return {};
  }
  if (key == "window_scale") {
    if (Lowered(value) == "auto") {
      s.windowScale = 0;
      return {};
    }
    // A typed 0 is refused, because 0 is how `s` stores auto.
    const auto n = Whole(value, 1, kMaxWindowScale);
    if (!n) return "auto or a whole number from 1 to " + std::to_string(kMaxWindowScale);
    s.windowScale = *n;
    return {};
  }
  const uint8_t code = KeyCodeFromName(value);
  // Compares the table's name for the code, not the player's text, so "f12" is caught as well as
  // "F12".
  const bool hostKey =
      std::find(kHostKeys.begin(), kHostKeys.end(), KeyName(code)) != kHostKeys.end();
  if (code == 0 || hostKey)
    return "a key name such as Up, W, Space or Return, other than M, 9, 0 and F12";
  s.keys[*GameKeyIndex(key)] = code;
  return {};
}

// Two game keys on one key: the one the text moved there goes back to its own
// key (the later line's when the text moved both), until every key is apart.
void SeparateKeys(SettingsText& read, std::array<int32_t, kGameKeyCount>& lineOf) {
  const Settings defaults;
  for (bool clash = true; clash;) {
    clash = false;
    for (std::size_t a = 0; a < kGameKeyCount && !clash; ++a) {
      for (std::size_t b = a + 1; b < kGameKeyCount && !clash; ++b) {
        if (read.settings.keys[a] != read.settings.keys[b]) continue;
        clash = true;
        const std::size_t moved = lineOf[b] >= lineOf[a] ? b : a;
        const std::size_t other = moved == a ? b : a;
        read.problems.push_back(
            {lineOf[moved], std::string(kKeySettings[moved]) + ": a key no other game key has (" +
                                std::string(KeyName(read.settings.keys[moved])) + " is " +
                                std::string(kKeySettings[other]) + "'s)"});
        read.settings.keys[moved] = defaults.keys[moved];
        // Now counts as not set, so in a further clash the other key is the one to give way.
        lineOf[moved] = 0;
      }
    }
  }
}

}  // namespace

uint8_t GameKeyCode(GameKey key) {
  return kGameCodes[static_cast<std::size_t>(key)];
}

std::string_view GameKeySetting(GameKey key) {
  return kKeySettings[static_cast<std::size_t>(key)];
}

int32_t WindowScale(const Settings& settings, double desktopDpi, int32_t screenWidth,
                    int32_t screenHeight) {
  int32_t scale = settings.windowScale;
  if (scale == 0) {
    // 96 dots per inch count as scale 1: 144 gives 1.5, rounded to 2. An unknown density, 0 or
    // less, gives 1.
    scale = desktopDpi > 0 ? static_cast<int32_t>(std::lround(desktopDpi / 96)) : 1;
  }
  scale = std::clamp(scale, 1, kMaxWindowScale);
  // Lowers the player's own number too: on 1920x1080 a 3 needs 2400x1800 and a 2 needs 1600x1200,
  // so 1 is left. It stops at 1 even where the screen is smaller than the game.
  while (scale > 1 && (scale * kGameWidth > screenWidth || scale * kGameHeight > screenHeight)) {
    --scale;
  }
  return scale;
}

SettingsText ParseSettings(std::string_view text) {
  SettingsText read;
  std::array<int32_t, kGameKeyCount> lineOf{};  // where each game key was set; 0 = not set
  // A newline at the very end starts no further line. RenderSettings ends each line with one, so
  // without this the file would gain an empty line at every save.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    read.lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    const auto number = static_cast<int32_t>(i + 1);
    const std::string_view line = Trim(read.lines[i]);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t eq = line.find('=');
    const bool damaged = eq == std::string_view::npos || !Readable(line);
    if (damaged) {
      read.problems.push_back({number, "a key = value line or a # comment"});
      continue;
    }
    const std::string key = KeyOf(line);
    if (!IsKnown(key)) continue;  // a later version's key: kept, left alone
    const std::string_view value = Trim(line.substr(eq + 1));
    const std::string expected = ReadValue(read.settings, key, value);
    if (!expected.empty()) {
      read.problems.push_back(
          {number, key + ": " + expected + ", not \"" + Printable(value, 40) + "\""});
    } else if (const auto game = GameKeyIndex(key)) {
      // Noted only for an accepted value. After a refused one the earlier line still counts, as
      // its key is the one in force.
      lineOf[*game] = number;
    }
  }
  // Has to wait for the last line: key_up = Down is no clash if a later line moves key_down
  // elsewhere.
  SeparateKeys(read, lineOf);
  // SeparateKeys adds its problems behind the others, while ProblemLine quotes the front one as
  // the first in the file.
  std::stable_sort(read.problems.begin(), read.problems.end(),
                   [](const auto& a, const auto& b) { return a.line < b.line; });
  return read;
}

std::string RenderSettings(const std::vector<std::string>& lines, const Settings& settings) {
  std::string out;
  std::vector<std::string> written;
  if (lines.empty()) {
    out += "# Vossik's settings, kept by the game (vossik --help lists them).\n";
  }
  for (const std::string& line : lines) {
    const std::string key = KeyOf(line);
    if (IsKnown(key) && Readable(line)) {
      // A key given on several lines gets the current value on each, so it does not matter which
      // is read last.
      out += key + " = " + ValueText(settings, key) + "\n";
      written.push_back(key);
    } else {
      out += line + "\n";
    }
  }
  // Appends the known keys that no line above was rewritten for; for an empty `lines` that is the
  // full set.
  auto add = [&](std::string_view key) {
    if (std::find(written.begin(), written.end(), key) == written.end()) {
      out += std::string(key) + " = " + ValueText(settings, key) + "\n";
    }
  };
  for (std::string_view key : kPlainSettings) add(key);
  for (std::string_view key : kKeySettings) add(key);
  return out;
}

std::string ProblemLine(const std::string& source, const std::vector<SettingsProblem>& problems) {
  if (problems.empty()) return {};
  const SettingsProblem& first = problems.front();
  std::string line =
      Printable(source) + ":" + std::to_string(first.line) + ": expected " + first.expected;
  // Three problems show the first, followed by "(and 2 more)".
  if (problems.size() > 1) {
    line += " (and " + std::to_string(problems.size() - 1) + " more)";
  }
  return line + "; the defaults stand in for what could not be read";
}

std::string SettingsKeysHelp() {
  // The ranges, defaults and reserved keys are plain text here: a change to kMaxWindowScale,
  // kHostKeys or the limits in ReadValue must be repeated by hand.
  return "  fullscreen = yes|no        start in full screen (Alt+Enter sets it; default yes)\n"
         "  mute = yes|no              no sound (M switches it; default no)\n"
         "  volume = 0-100             every sound's loudness (9 and 0 step it; default 100)\n"
         "  scale = fit|whole          fill the screen, or the largest whole multiple (default "
         "fit)\n"
         "  window_scale = auto|1-8    the window as a multiple of 800x600 (default auto: the\n"
         "                             desktop's scale)\n"
         "  key_up, key_down, key_throw, key_yes, key_no, key_resume, key_quit = a key name\n"
         "                             (default Up, Down, Space, Y, N, F1, Escape; not M, 9, 0, "
         "F12)\n";
}

}  // namespace platform
