/*
 * Turns the replay tool's arguments into an Options, or into a one-line error. ParseCommandLine
 * builds a table of options whose callbacks write straight into its local variables, and
 * platform::ReadCommandLine runs over the arguments with that table. A callback answers with a
 * string: empty means the value was taken, anything else is the error text. Rules that join
 * several options, such as --to with --from, are checked only after the whole line has been read.
 */
#include "replay/command_line.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "platform/runtime/command_line.h"
#include "version.h"

namespace replay {

// Written by hand, not made from the table in ParseCommandLine: a new option has to be added in
// both places, and the 20000 here has to agree with Options::maxFrames.
std::string UsageText() {
  return "usage: vossik-replay [--script FILE] [--frames N] [--trace FILE] [--draws] [--png DIR]\n"
         "                     [--data DIR] [--gif FILE [--from N|play] [--to N]]\n"
         "  --script FILE  the input script, one action a line (- = standard input)\n"
         "  --frames N     stop after N frames if the game has not ended (default 20000)\n"
         "  --trace FILE   one JSON line per frame (- = standard output)\n"
         "  --draws        with --trace: list every picture drawn\n"
         "  --png DIR      save each frame as DIR/frame-NNNNN.png\n"
         "  --data DIR     the data folder (default: data beside the executable)\n"
         "  --gif FILE     the frames --from..--to as an animated GIF\n"
         "                 (--from play: from the first frame of play)\n"
         "  -h, --help     print this and quit\n"
         "  --version      print the version and quit\n";
}

// The version macro must be a string literal, since it is joined to its neighbours by standing
// next to them.
std::string VersionText() {
  return "vossik-replay " VOSSIK_VERSION "\n";
}

namespace {

using platform::CommandLineOption;

// Returns the error text for an empty value, and an empty string when the value is fine.
std::string Empty(const std::string& name, const std::string& value) {
  return value.empty() ? name + " needs a name, not an empty one" : std::string();
}

// An option that names a file or a folder: never an empty one.
CommandLineOption Named(const char* name, std::optional<std::string>& into) {
  // The callback keeps a reference, so the target must outlive the option. The value is stored
  // before it is checked.
  return {{name}, "NAME", "", [&into](const std::string& typed, const std::string& value) {
            into = value;
            return Empty(typed, value);
          }};
}

// An option that counts frames: a plain whole number of at least 1.
template <typename Into>
CommandLineOption Count(const char* name, Into& into) {
  // Into is long for --frames and std::optional<long> for --from and --to; the assignment below
  // suits both.
  return {{name}, "N", "", [&into](const std::string& typed, const std::string& text) {
            const std::string wanted = typed + " needs a whole number of at least 1";
            if (text.empty()) return wanted + ", not an empty one";
            char* end = nullptr;
            // strtoll sets errno only on failure, so an old ERANGE would otherwise look like this
            // number's.
            errno = 0;
            const long long n = std::strtoll(text.c_str(), &end, 10);
            // strtoll itself would take leading spaces and a sign; with this test "+5" is refused
            // although it reads as 5.
            const bool digits = text.find_first_not_of("0123456789") == std::string::npos;
            // Only a plain number gets the range message: 3000000000 does, while "-5", "12x" and
            // "0" go on to the next check.
            if (digits && (errno == ERANGE || n > INT32_MAX)) {
              return typed + " " + text + " is out of range: it runs from 1 to 2147483647";
            }
            if (*end != '\0' || errno != 0 || n < 1 || !digits) {
              return wanted + ", not '" + text + "'";
            }
            into = n;
            return std::string();
          }};
}

// --from: a pass number, or "play", the first pass of the play screen, wherever a
// live recording's title and info screen left it.
CommandLineOption FromPass(std::optional<long>& from, bool& fromPlay) {
  // Wraps the callback made by Count: the old one is copied out first, because the new one takes
  // its place and still calls it for everything but "play".
  CommandLineOption count = Count("--from", from);
  const auto parseCount = count.apply;
  count.apply = [parseCount, &fromPlay](const std::string& typed, const std::string& text) {
    if (text != "play") return parseCount(typed, text);
    fromPlay = true;
    return std::string();
  };
  return count;
}

}  // namespace

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Options options;
  // Kept apart from options.gifFrom, whose default of 1 could not show whether --from was typed.
  std::optional<long> from;
  bool fromPlay = false;
  // Makes the callback for an option without a value; the reference is to the Options field
  // itself, so it stays good after this lambda returns.
  const auto set = [](bool& flag) {
    return [&flag](const std::string&, const std::string&) {
      flag = true;
      return std::string();
    };
  };
  const std::vector<CommandLineOption> table = {
      {{"--help", "-h"}, nullptr, "", set(options.help)},
      {{"--version"}, nullptr, "", set(options.version)},
      {{"--draws"}, nullptr, "", set(options.draws)},
      Named("--script", options.script),
      Named("--trace", options.trace),
      Named("--png", options.pngFolder),
      Named("--data", options.dataFolder),
      Named("--gif", options.gif),
      Count("--frames", options.maxFrames),
      FromPass(from, fromPlay),
      Count("--to", options.gifTo),
  };
  platform::CommandLineWords words;
  words.unknown = [](const std::string& word) {
    return "unknown argument '" + word + "' (try --help)";
  };
  words.noValue = [](const CommandLineOption&, const std::string& name) {
    return name + " needs a value";
  };
  error = platform::ReadCommandLine(args, table, words);
  if (!error.empty()) return std::nullopt;
  // Tested after all words are read, so --gif may come before or after --from and --to.
  if ((from || fromPlay || options.gifTo) && !options.gif) {
    error = "--from and --to choose the passes of a GIF: they need --gif";
    return std::nullopt;
  }
  if (from) options.gifFrom = *from;
  options.gifFromPlay = fromPlay;
  // Equal numbers pass and give a range of one pass; --from 10 --to 5 is refused. Without a number
  // for --from, gifFrom is 1 and no accepted --to is below it.
  if (options.gifTo && *options.gifTo < options.gifFrom) {
    error = "--to " + std::to_string(*options.gifTo) + " comes before --from " +
            std::to_string(options.gifFrom);
    return std::nullopt;
  }
  return options;
}

}  // namespace replay
