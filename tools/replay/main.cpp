// vossik-replay: the whole game, headless, from a script; one trace line per frame.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "platform/file_read.h"
#include "replay/command_line.h"
#include "replay/replay_run.h"
#include "replay/script.h"

namespace {

constexpr int kBadUsage = 2;

int Refuse(const std::string& message) {
  std::cerr << "vossik-replay: " << replay::Printable(message) << '\n';
  return kBadUsage;
}

std::string ExecutableFolder(const char* argv0) {
  std::error_code error;
#ifndef __EMSCRIPTEN__
  // Under node, /proc/self/exe is node itself; argv[0] is then this tool's script.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self.parent_path().string();
#endif
  const auto given = std::filesystem::absolute(argv0, error).parent_path();
  return error ? std::string(".") : given.string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = replay::ParseCommandLine({argv + 1, argv + argc}, error);
  if (!options) return Refuse(error);

  replay::Script script;
  if (options->script) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (*options->script != "-") {
      // A folder opens as a stream that reads as empty: refuse it before it passes for no input.
      std::error_code ignored;
      if (std::filesystem::is_directory(*options->script, ignored)) {
        return Refuse("cannot read the script " + *options->script + ": it is a folder");
      }
      file.open(*options->script);
      if (!file)
        return Refuse("cannot read the script " + *options->script + ": " +
                      platform::ErrnoWords(errno));
      in = &file;
    }
    const auto parsed = replay::ParseScript(*in, error);
    if (!parsed) return Refuse(*options->script + ": " + error);
    if (in->bad()) return Refuse("cannot read the script " + *options->script);
    script = *parsed;
  }

  std::ofstream traceFile;
  std::ostream* trace = nullptr;
  if (options->trace) {
    if (*options->trace == "-") {
#ifdef _WIN32
      _setmode(_fileno(stdout), _O_BINARY);  // the same bytes as on every other system
#endif
      trace = &std::cout;
    } else {
      traceFile.open(*options->trace, std::ios::binary);
      if (!traceFile) {
        return Refuse("cannot write the trace " + *options->trace + ": " +
                      platform::ErrnoWords(errno));
      }
      trace = &traceFile;
    }
  }
  if (options->pngFolder) {
    std::error_code made;
    std::filesystem::create_directories(*options->pngFolder, made);
    if (made || !std::filesystem::is_directory(*options->pngFolder)) {
      return Refuse("cannot make the picture folder " + *options->pngFolder);
    }
  }
  std::ios::sync_with_stdio(false);
  return replay::Replay(*options, script, trace, ExecutableFolder(argv[0]));
}
