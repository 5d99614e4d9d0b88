#include "shell/options.h"

#include <algorithm>
#include <functional>

#include "version.h"

namespace shell {
namespace {

struct OptionEntry {
  const char* name;
  const char* argument;  // the value's name for options that take one, else nullptr
  const char* help;
  std::function<void(Options&, const std::string&)> apply;
};

// Every option of the game; adding one is adding a line.
const std::vector<OptionEntry>& Table() {
  static const std::vector<OptionEntry> table = {
      {"--help", nullptr, "list these options and quit",
       [](Options& o, const std::string&) { o.help = true; }},
      {"--version", nullptr, "print the version and quit",
       [](Options& o, const std::string&) { o.version = true; }},
      {"--window", nullptr, "start in an 800x600 window (Alt+Enter switches)",
       [](Options& o, const std::string&) { o.window = true; }},
      {"--no-focus-pause", nullptr, "play on while the window is in the background or minimised",
       [](Options& o, const std::string&) { o.noFocusPause = true; }},
      {"--stats", nullptr, "print frame pace, showing cost, CPU and start-up time at the end",
       [](Options& o, const std::string&) { o.stats = true; }},
      {"--data", "DIR", "read the pictures and sounds from DIR",
       [](Options& o, const std::string& folder) { o.dataFolder = folder; }},
      {"--record", "FILE", "write the session as a replay script, for vossik-replay --script",
       [](Options& o, const std::string& file) { o.session.record = file; }},
      {"--trace", "FILE", "write one trace line per frame, as vossik-replay does (- = stdout)",
       [](Options& o, const std::string& file) { o.session.trace = file; }},
      {"--draws", nullptr, "with --trace: list every picture drawn",
       [](Options& o, const std::string&) { o.session.draws = true; }},
      {"--play", "FILE", "watch a recorded game (Esc stops, +/- speed, Space holds)",
       [](Options& o, const std::string& file) { o.watch.recording = file; }},
      {"--speed", "N", "with --play: start at 1, 2, 4 or 8 times the game's pace",
       [](Options& o, const std::string& speed) { o.watch.speed = speed; }},
  };
  return table;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& arguments) {
  ParseResult result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    const auto& table = Table();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const OptionEntry& e) { return word == e.name; });
    if (found == table.end()) {
      result.error = "unknown option " + word + " (try --help)";
      return result;
    }
    std::string value;
    if (found->argument != nullptr) {
      if (i + 1 >= arguments.size()) {
        result.error = word + " needs " + found->argument;
        return result;
      }
      value = arguments[++i];
    }
    found->apply(result.options, value);
  }
  return result;
}

std::string HelpText() {
  std::string text = "usage: vossik [options]\n";
  for (const OptionEntry& e : Table()) {
    std::string left = std::string("  ") + e.name;
    if (e.argument != nullptr) left += std::string(" ") + e.argument;
    if (left.size() < 20) left.resize(20, ' ');
    text += left + " " + e.help + "\n";
  }
  return text;
}

std::string VersionText() {
  return std::string("vossik ") + VOSSIK_VERSION + "\n";
}

}  // namespace shell
