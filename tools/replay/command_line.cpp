#include "replay/command_line.h"

#include <cerrno>
#include <cstdlib>

namespace replay {

std::string UsageText() {
  return "usage: vossik-replay [--script FILE] [--frames N] [--trace FILE] [--draws] [--png DIR]\n"
         "                     [--data DIR] [--gif FILE [--from N] [--to N]]\n"
         "  --script FILE  the input script, one action a line (- = standard input)\n"
         "  --frames N     stop after N frames if the game has not ended (default 20000)\n"
         "  --trace FILE   one JSON line per frame (- = standard output)\n"
         "  --draws        with --trace: list every picture drawn\n"
         "  --png DIR      save each frame as DIR/frame-NNNNN.png\n"
         "  --data DIR     the data folder (default: data beside the executable)\n"
         "  --gif FILE     the frames --from..--to as an animated GIF\n"
         "  -h, --help     print this and quit\n";
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Options options;
  std::optional<long> from;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::optional<std::string>& into) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      into = args[++i];
      if (into->empty()) {
        error = arg + " needs a name, not an empty one";
        return false;
      }
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--draws") {
      options.draws = true;
    } else if (arg == "--script") {
      if (!value(options.script)) return std::nullopt;
    } else if (arg == "--trace") {
      if (!value(options.trace)) return std::nullopt;
    } else if (arg == "--png") {
      if (!value(options.pngFolder)) return std::nullopt;
    } else if (arg == "--data") {
      if (!value(options.dataFolder)) return std::nullopt;
    } else if (arg == "--gif") {
      if (!value(options.gif)) return std::nullopt;
    } else if (arg == "--frames" || arg == "--from" || arg == "--to") {
      std::optional<std::string> text;
      if (!value(text)) return std::nullopt;
      char* end = nullptr;
      errno = 0;
      const long n = std::strtol(text->c_str(), &end, 10);
      if (text->empty() || *end != '\0' || errno != 0 || n < 1 || (*text)[0] == '+' ||
          (*text)[0] == ' ') {
        error = arg + " needs a whole number of at least 1, not '" + *text + "'";
        return std::nullopt;
      }
      if (arg == "--frames") options.maxFrames = n;
      if (arg == "--from") from = n;
      if (arg == "--to") options.gifTo = n;
    } else {
      error = "unknown argument '" + arg + "' (try --help)";
      return std::nullopt;
    }
  }
  if ((from || options.gifTo) && !options.gif) {
    error = "--from and --to choose the passes of a GIF: they need --gif";
    return std::nullopt;
  }
  if (from) options.gifFrom = *from;
  if (options.gifTo && *options.gifTo < options.gifFrom) {
    error = "--to " + std::to_string(*options.gifTo) + " comes before --from " +
            std::to_string(options.gifFrom);
    return std::nullopt;
  }
  return options;
}

}  // namespace replay
