#include "replay/replay_run.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "platform/file_read.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/png_file.h"
#include "replay/trace_line.h"
#include "shell/frm_vossik.h"

namespace replay {
namespace {

struct FrameLimitReached {};

// A file of the tool's own that cannot be written ends the run; no std::exception,
// so that no handler of the game takes it.
struct OutputFailed {
  std::string what;
};

std::string LastErrorWords() {
  return errno != 0 ? platform::ErrnoWords(errno) : "the write failed";
}

}  // namespace

int Replay(const Options& options, const Script& script, std::ostream* trace,
           const std::string& appFolder) {
  platform::HeadlessHost host;
  host.appFolder = appFolder;
  host.dataFolder = options.dataFolder;
  host.recordDraws = options.draws;
  host.echoMessages = true;

  long pass = 1;
  std::size_t nextAction = 0;
  bool endingWritten = false;

  // Key actions of frame `frame` apply before its steps run.
  auto applyKeys = [&](long frame) {
    for (std::size_t i = nextAction; i < script.size() && script[i].frame <= frame; ++i) {
      const Action& a = script[i];
      if (a.frame != frame) continue;
      if (a.kind == Action::Kind::kKeyDown) host.keys[static_cast<std::size_t>(a.key)] = 0x80;
      if (a.kind == Action::Kind::kKeyUp) host.keys[static_cast<std::size_t>(a.key)] = 0;
    }
  };
  // Pointer actions of the next frame arrive in the pump that ends this one.
  host.onFrameEndPump = [&] {
    for (std::size_t i = nextAction; i < script.size() && script[i].frame <= pass + 1; ++i) {
      const Action& a = script[i];
      if (a.frame != pass + 1) continue;
      if (a.kind == Action::Kind::kClick) host.QueueClick(a.x, a.y);
      if (a.kind == Action::Kind::kMove) host.QueueMove(a.x, a.y);
    }
  };
  const std::string traceName =
      options.trace && *options.trace != "-" ? *options.trace : "standard output";
  auto writeTrace = [&](const std::string& line, bool flush) {
    if (trace == nullptr) return;
    errno = 0;
    *trace << line << '\n';
    if (flush) *trace << std::flush;
    if (!*trace)
      throw OutputFailed{"cannot write the trace " + traceName + ": " + LastErrorWords()};
  };
  auto writePass = [&](const char* screen) {
    writeTrace(TraceLine(pass, screen, host.slotsPlayed, options.draws ? &host.draws : nullptr),
               false);
    if (options.pngFolder) {
      char name[32];
      std::snprintf(name, sizeof name, "/frame-%05ld.png", pass);
      errno = 0;
      if (!platform::WritePng(*options.pngFolder + name, host.shown)) {
        throw OutputFailed{"cannot write the picture " + *options.pngFolder + name + ": " +
                           LastErrorWords()};
      }
    }
    host.slotsPlayed.clear();
    host.draws.clear();
  };
  host.onPassEnd = [&](const char* screen) {
    writePass(screen);
    if (pass >= options.maxFrames) throw FrameLimitReached{};
    while (nextAction < script.size() && script[nextAction].frame <= pass) ++nextAction;
    ++pass;
    applyKeys(pass);
  };
  host.onProgramEnding = [&] {
    if (endingWritten) return;  // a second shutdown after an error in the first
    endingWritten = true;
    writePass(FrmVossik::CurrentScreen);
  };

  applyKeys(1);
  try {
    int status = 0;
    try {
      status = FrmVossik::RunProgram(host);
    } catch (const FrameLimitReached&) {
      writeTrace(EndLine(false, pass, 0), true);
      return 0;
    }
    // An error no handler took ends the pass without a shutdown: it still gets its line.
    const char* screen = FrmVossik::CurrentScreen;
    if (!endingWritten && screen != nullptr) writePass(screen);
    const long endFrame = screen != nullptr ? pass : 0;
    writeTrace(EndLine(true, endFrame, status), true);
    return status;
  } catch (const OutputFailed& failure) {
    std::cerr << "vossik-replay: " << Printable(failure.what) << '\n';
    return 1;
  }
}

}  // namespace replay
