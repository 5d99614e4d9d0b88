// vossik-replay: the whole game, headless, from a script; one trace line per frame.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "platform/formats/file_read.h"
#include "platform/runtime/printable.h"
#include "platform/shared/quit_signals.h"
#include "replay/command_line.h"
#include "replay/replay_run.h"
#include "shell/script/script.h"
#include "shell/script/script_file.h"

namespace {

// Exit status for everything refused before the game starts. Replay returns the same 2 when the
// GIF cannot be opened, and 1 when an output fails in an otherwise successful run.
constexpr int kBadUsage = 2;

int Refuse(const std::string& message) {
  std::cerr << "vossik-replay: " << platform::Printable(message) << '\n';
  return kBadUsage;
}

std::string ExecutableFolder(const char* argv0) {
  std::error_code error;
#ifndef __EMSCRIPTEN__
  // Under node, /proc/self/exe is node itself; argv[0] is then this tool's script.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  // Where /proc is absent the read fails, and the folder is taken from argv[0] instead.
  if (!error) return self.parent_path().string();
#endif
  // A relative argv[0] is resolved against the current folder. A successful call clears the error
  // read_symlink may have left, so the test below judges this call alone.
  const auto given = std::filesystem::absolute(argv0, error).parent_path();
  return error ? std::string(".") : given.string();
}

int Run(int argc, char** argv) {
  // Before anything is opened: a closed standard stream's number must not go to
  // the trace, a picture or the GIF.
  const unsigned closedStreams = platform::ReopenClosedStandardStreams();
  // A reader gone (| head) or a size limit reached fails the write, which is named.
  platform::IgnoreWriteSignals();
  std::string error;
  const auto options = replay::ParseCommandLine({argv + 1, argv + argc}, error);
  if (!options) return Refuse(error);
  if (options->help) {
    std::cout << replay::UsageText();
    return 0;
  }
  if (options->version) {
    std::cout << replay::VersionText();
    return 0;
  }
  const bool traceToOutput = options->trace && *options->trace == "-";
  if (traceToOutput && (closedStreams & platform::kOutputWasClosed) != 0) {
    return Refuse("cannot write the trace to standard output: it is closed");
  }
  if (options->script && options->trace && *options->script != "-" && !traceToOutput &&
      platform::NamesSameFile(*options->script, *options->trace)) {
    return Refuse("the trace would overwrite the script " + *options->script);
  }
  if (options->trace && options->gif && platform::NamesSameFile(*options->trace, *options->gif)) {
    return Refuse("the trace and the GIF cannot both go to " + *options->gif);
  }

  input_script::Script script;
  if (options->script) {
    auto parsed = input_script::ReadScriptFile(
        *options->script, (closedStreams & platform::kInputWasClosed) != 0, error);
    if (!parsed) return Refuse(error);
    // A replay of a part would pass for the whole game.
    if (parsed->CutShort())
      return Refuse(*options->script + ": " + input_script::CutShortWords(*parsed));
    script = std::move(*parsed);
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
    std::error_code made, ignored;
    std::filesystem::create_directories(*options->pngFolder, made);
    const std::string refusal = "cannot make the picture folder " + *options->pngFolder + ": ";
    if (std::filesystem::exists(*options->pngFolder, ignored) &&
        !std::filesystem::is_directory(*options->pngFolder, ignored)) {
      return Refuse(refusal + "a file of that name is in the way");
    }
    if (made.value() == ENOTDIR || made.value() == EEXIST) {
      return Refuse(refusal + "a part of the path is a file, not a folder");
    }
    if (made) return Refuse(refusal + platform::ErrnoWords(made.value()));
  }
  std::ios::sync_with_stdio(false);
  return replay::Replay(*options, script, trace, ExecutableFolder(argv[0]));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::cerr << "vossik-replay: out of memory\n";
    return 1;
  }
}
