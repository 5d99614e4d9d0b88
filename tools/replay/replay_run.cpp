#include "replay/replay_run.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string_view>

#include "platform/formats/file_read.h"
#include "platform/formats/png_writer.h"
#include "platform/headless/headless_host.h"
#include "platform/runtime/printable.h"
#include "replay/gif_frames.h"
#include "shell/frm_vossik.h"
#include "shell/record/ending_pass.h"
#include "shell/record/recording_host.h"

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

// A GIF that could not be written in full fails a run that would have succeeded.
int FinishGif(const Options& options, GifFrames& gif, std::string& error, int status) {
  if (!options.gif) return status;
  if (error.empty()) gif.Close(error);
  if (error.empty()) return status;
  std::fprintf(stderr, "vossik-replay: %s\n",
               platform::Printable(error, platform::kMessageLimit).c_str());
  return status == 0 ? 1 : status;
}

}  // namespace

int Replay(const Options& options, const Script& script, std::ostream* trace,
           const std::string& appFolder) {
  platform::HeadlessHost host;
  host.appFolder = appFolder;
  host.dataFolder = options.dataFolder;
  host.recordDraws = false;  // the trace takes the draws itself
  host.echoMessages = true;

  long pass = 1;
  std::size_t nextAction = 0;
  record::EndingPass ending;

  // Key actions of frame `frame` apply before its steps run.
  auto applyKeys = [&](long frame) {
    for (std::size_t i = nextAction; i < script.actions.size() && script.actions[i].frame <= frame;
         ++i) {
      const Action& a = script.actions[i];
      if (a.frame != frame) continue;
      if (a.kind == Action::Kind::kKeyDown) host.keys[static_cast<std::size_t>(a.key)] = 0x80;
      if (a.kind == Action::Kind::kKeyUp) host.keys[static_cast<std::size_t>(a.key)] = 0;
    }
  };
  // Pointer actions of the next frame arrive in the pump that ends this one.
  host.onFrameEndPump = [&] {
    for (std::size_t i = nextAction;
         i < script.actions.size() && script.actions[i].frame <= pass + 1; ++i) {
      const Action& a = script.actions[i];
      if (a.frame != pass + 1) continue;
      if (a.kind == Action::Kind::kClick) host.QueueClick(a.x, a.y);
      if (a.kind == Action::Kind::kMove) host.QueueMove(a.x, a.y);
    }
  };
  // The game's own trace writer, as a live game traces itself.
  record::Outputs outputs;
  outputs.trace = trace;
  outputs.draws = options.draws;
  outputs.flushEachPass = false;
  record::RecordingHost traced(host, host, outputs);

  GifFrames gif;
  std::string gifError;
  if (options.gif && !gif.Open(*options.gif, gifError)) {
    std::fprintf(stderr, "vossik-replay: %s\n",
                 platform::Printable(gifError, platform::kMessageLimit).c_str());
    return 2;  // refused before the run, as an unwritable trace is
  }
  const long gifTo = options.gifTo.value_or(options.maxFrames);
  const std::string traceName =
      options.trace && *options.trace != "-" ? *options.trace : "standard output";
  auto checkTrace = [&] {
    if (trace != nullptr && (traced.Failed() || !*trace)) {
      throw OutputFailed{"cannot write the trace " + traceName + ": " + LastErrorWords()};
    }
    errno = 0;  // so that the next failure names its own cause
  };
  long gifFrom = options.gifFromPlay ? 0 : options.gifFrom;  // 0: play not reached yet
  auto writePass = [&](const char* screen) {
    if (gifFrom == 0 && screen != nullptr && std::string_view(screen) == "game") gifFrom = pass;
    if (options.gif && gifError.empty() && gifFrom != 0 && pass >= gifFrom && pass <= gifTo) {
      gif.Add(host.shown, gifError);
    }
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
    checkTrace();
    writePass(screen);
    if (pass >= options.maxFrames) throw FrameLimitReached{};
    while (nextAction < script.actions.size() && script.actions[nextAction].frame <= pass)
      ++nextAction;
    ++pass;
    applyKeys(pass);
  };
  host.onProgramEnding = [&] {
    if (ending.AtShutdown()) writePass(FrmVossik::CurrentScreen);
  };

  applyKeys(1);
  try {
    int status = 0;
    try {
      status = FrmVossik::RunProgram(traced, traced);
    } catch (const FrameLimitReached&) {
      traced.Stopped();
      if (trace != nullptr) *trace << std::flush;
      checkTrace();
      return FinishGif(options, gif, gifError, 0);
    }
    const char* screen = FrmVossik::CurrentScreen;
    if (ending.AtFinish(screen)) writePass(screen);
    traced.Finish(status);
    if (trace != nullptr) *trace << std::flush;
    checkTrace();
    if (const auto told = input_script::EndDiffers(script, traced.Pass(), status)) {
      std::cerr << "vossik-replay: " << *told << '\n';
      if (status == 0) status = 1;
    }
    return FinishGif(options, gif, gifError, status);
  } catch (const OutputFailed& failure) {
    std::cerr << "vossik-replay: " << platform::Printable(failure.what) << '\n';
    return 1;
  }
}

}  // namespace replay
