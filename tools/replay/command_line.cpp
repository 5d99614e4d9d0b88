#include "replay/command_line.h"

#include <cerrno>
#include <cstdlib>

namespace replay {

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::optional<std::string>& into) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    if (arg == "--draws") {
      options.draws = true;
    } else if (arg == "--script") {
      if (!value(options.script)) return std::nullopt;
    } else if (arg == "--trace") {
      if (!value(options.trace)) return std::nullopt;
    } else if (arg == "--png") {
      if (!value(options.pngFolder)) return std::nullopt;
    } else if (arg == "--data") {
      if (!value(options.dataFolder)) return std::nullopt;
    } else if (arg == "--frames") {
      std::optional<std::string> text;
      if (!value(text)) return std::nullopt;
      char* end = nullptr;
      errno = 0;
      const long n = std::strtol(text->c_str(), &end, 10);
      if (text->empty() || *end != '\0' || errno != 0 || n < 1 || (*text)[0] == '+' ||
          (*text)[0] == ' ') {
        error = "--frames needs a whole number of at least 1, not '" + *text + "'";
        return std::nullopt;
      }
      options.maxFrames = n;
    } else {
      error = "unknown argument '" + arg + "'";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace replay
