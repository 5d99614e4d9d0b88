// Vossik: a boy, his dog, a man with bad intentions, and a pile of rocks.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/host.h"
#include "shell/frm_vossik.h"
#include "shell/options.h"
#include "shell/record/record_session.h"

int main(int argc, char** argv) {
  // A page starts the game with no arguments at all, not even the program's name.
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  const shell::ParseResult parsed = shell::ParseOptions(arguments);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "vossik: %s\n", parsed.error.c_str());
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
  platform::GameHostSettings settings;
  settings.windowed = parsed.options.window;
  settings.stats = parsed.options.stats;
  settings.focusPause = !parsed.options.noFocusPause;
  int status = 0;
  {
    const auto host = platform::CreateGameHost(settings);
    const record::SessionFiles& files = parsed.options.session;
    status = files.record || files.trace ? record::RunRecorded(*host, files)
                                         : FrmVossik::RunProgram(*host);
  }
  return status;
}
