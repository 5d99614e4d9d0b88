/*
 * Turns the program's arguments into an Options record and builds the help and version texts. One
 * table ties each option's name and help to a small function that writes straight into the record,
 * so parsing and the help list work from the same entries. Problems come back as text, and an
 * empty string means there was none.
 */
#include "shell/options.h"

#include "platform/runtime/command_line.h"
#include "version.h"

namespace shell {
namespace {

using platform::CommandLineOption;

// A switch: sets its flag.
CommandLineOption Switch(const char* name, const char* help, bool& flag) {
  // The function keeps a reference to the flag, so the flag must outlive the table entry. The
  // nullptr marks an option that takes no value.
  return {{name}, nullptr, help, [&flag](const std::string&, const std::string&) {
            flag = true;
            return std::string();
          }};
}

// An option with a value, stored as given.
template <typename Into>
CommandLineOption Valued(const char* name, const char* value, const char* help, Into& into) {
  // Any text is taken, even an empty one, so no complaint here says nothing about whether the
  // value makes sense.
  return {{name}, value, help, [&into](const std::string&, const std::string& given) {
            into = given;
            return std::string();
          }};
}

// An option that names a file or a folder: never an empty one.
CommandLineOption Named(const char* name, const char* value, const char* help,
                        std::optional<std::string>& into) {
  return {{name}, value, help, [&into](const std::string& typed, const std::string& given) {
            // Stored before the test: after a complaint the field is set but empty, so callers
            // must look at the error first.
            into = given;
            return given.empty() ? typed + " needs a name, not an empty one" : std::string();
          }};
}

// Every option of the game; adding one is adding a line.
std::vector<CommandLineOption> Table(Options& o) {
  return {
      Switch("--help", "list these options and quit", o.help),
      Switch("--version", "print the version and quit", o.version),
      Switch("--window", "start in an 800x600 window (Alt+Enter switches)", o.window),
      Switch("--no-focus-pause", "play on while the window is in the background or minimised",
             o.noFocusPause),
      Switch("--stats", "print frame pace, showing cost, CPU and start-up time at the end",
             o.stats),
      Named("--data", "DIR", "read the pictures and sounds from DIR", o.dataFolder),
      Named("--record", "FILE", "write the session as a replay script, for vossik-replay --script",
            o.session.record),
      Named("--trace", "FILE", "write one trace line per frame, as vossik-replay does (- = stdout)",
            o.session.trace),
      Switch("--draws", "with --trace: list every picture drawn", o.session.draws),
      Named("--play", "FILE", "watch a recorded game (Esc stops, +/- speed, Space holds)",
            o.watch.recording),
      Valued("--speed", "N", "with --play: start at 1, 2, 4 or 8 times the game's pace",
             o.watch.speed),
  };
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& arguments) {
  ParseResult result;
  platform::CommandLineWords words;
  words.unknown = [](const std::string& word) {
    return "unknown option " + word + " (try --help)";
  };
  // Joins a C string, so it must be called only for options with a value name: a switch has
  // nullptr there.
  words.noValue = [](const CommandLineOption& option, const std::string& name) {
    return name + " needs " + option.value;
  };
  result.error = platform::ReadCommandLine(arguments, Table(result.options), words);
  return result;
}

std::string HelpText() {
  // Table needs a record to bind to, though only its names and help matter here.
  Options unused;
  return "usage: vossik [options]\n" + platform::OptionLines(Table(unused), 20);
}

std::string VersionText() {
  return std::string("vossik ") + VOSSIK_VERSION + "\n";
}

}  // namespace shell
