#include "platform/shared/quit_signals.h"

#include <csignal>
#include <cstdlib>

namespace platform {
namespace {

volatile std::sig_atomic_t quitSignal = 0;

extern "C" void AskToQuit(int signal) {
  // A second request, while the first is still being carried out, is not waited on.
  if (quitSignal != 0) std::_Exit(128 + signal);
  quitSignal = signal;
}

}  // namespace

void IgnoreWriteSignals() {
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void CatchQuitSignals() {
#ifndef _WIN32  // a Windows console's Ctrl+C comes on a thread of its own: left as it is
  const int quitting[] = {SIGHUP, SIGTERM, SIGINT};
  for (const int signal : quitting) {
    // One ignored by whoever started the game (nohup, a background job) stays ignored.
    if (std::signal(signal, AskToQuit) == SIG_IGN) std::signal(signal, SIG_IGN);
  }
#endif
}

int QuitSignalled() {
  return quitSignal;
}

}  // namespace platform
