// Vossik: a boy, his dog, a man with bad intentions, and a pile of rocks.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/formats/file_read.h"
#include "platform/host.h"
#include "platform/observer.h"
#include "platform/runtime/printable.h"
#include "platform/shared/quit_signals.h"
#include "shell/frm_vossik.h"
#include "shell/options.h"
#include "shell/record/record_session.h"
#include "shell/watch/watch_session.h"

namespace {

// A game host that watches the game as well (the web page, for its prompts) is
// its own observer; the others have none.
platform::Observer& ObserverOf(platform::Host& host) {
  auto* own = dynamic_cast<platform::Observer*>(&host);
  return own != nullptr ? *own : platform::Unobserved();
}

// A line for the terminal: what it quotes (an argument, a path) may hold any byte.
void Say(const std::string& line) {
  std::fprintf(stderr, "vossik: %s\n", platform::Printable(line, platform::kMessageLimit).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything is opened: a closed standard stream's number must not go to
  // the X connection, a screenshot or the recording.
  const unsigned closedStreams = platform::ReopenClosedStandardStreams();
  // A reader gone or a size limit reached fails the write, which the game names;
  // a hang-up or SIGTERM ends the game as closing its window does, with every
  // output's last line. Before the host starts, so that its toolkit leaves them be.
  platform::IgnoreWriteSignals();
  platform::CatchQuitSignals();
  // A page starts the game with no arguments at all, not even the program's name.
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  const shell::ParseResult parsed = shell::ParseOptions(arguments);
  if (!parsed.error.empty()) {
    Say(parsed.error);
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(shell::HelpText().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::fputs(shell::VersionText().c_str(), stdout);
    return 0;
  }
  const std::string sessionProblem = record::SessionFilesProblem(
      parsed.options.session, (closedStreams & platform::kOutputWasClosed) != 0);
  if (!sessionProblem.empty()) {
    Say(sessionProblem);
    return 2;
  }
  std::optional<watch::Recording> watched;
  if (parsed.options.watch.recording || parsed.options.watch.speed) {
    std::string error;
    watched = watch::LoadRecording(parsed.options.watch, parsed.options.session, error);
    if (!watched) {
      Say(error);
      return 2;
    }
  }
  platform::GameHostSettings settings;
  settings.windowed = parsed.options.window;
  settings.stats = parsed.options.stats;
  settings.focusPause = !parsed.options.noFocusPause;
  int status = 0;
  {
    const auto host = platform::CreateGameHost(settings);
    host->dataFolder = parsed.options.dataFolder;
    platform::Observer& observer = ObserverOf(*host);
    if (watched) return watch::RunWatched(*host, observer, *watched, parsed.options.session);
    const record::SessionFiles& files = parsed.options.session;
    status = files.record || files.trace ? record::RunRecorded(*host, observer, files)
                                         : FrmVossik::RunProgram(*host, observer);
  }
  return status;
}
