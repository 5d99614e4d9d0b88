// What the game tells the player: one line on stderr for each report, and the
// game's message box. The box waits for a click, so it is shown only where a
// player can click it: not to a terminal (which has the line already), not on a
// display driver without a screen, and SIGTERM still ends the game while it shows.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/runtime/printable.h"
#include "platform/sdl/sdl_host.h"
#include "platform/system.h"

namespace platform {
namespace {

// SDL's video drivers that show nothing: for tests, and SDL's fall-back where
// there is no display.
bool ShowsNothing(const char* driver) {
  return driver != nullptr &&
         (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

bool PlayerCanClickABox() {
  if (::isatty(STDERR_FILENO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) driver = SDL_getenv("SDL_VIDEODRIVER");
  return !ShowsNothing(driver);
}

// Writes the decimal digits of `n` at `out`; returns the end. Safe in a signal handler.
char* PutNumber(char* out, long n) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (count > 0) *out++ = digits[--count];
  return out;
}

// SDL shows the box in a child process of its own, which would outlive the game:
// a signal that ends the game ends the box first. Only async-signal-safe calls here.
extern "C" void EndGameAndBox(int signal) {
  char path[64] = "/proc/self/task/";
  char* end = PutNumber(path + std::strlen(path), static_cast<long>(::getpid()));
  std::memcpy(end, "/children", sizeof "/children");
  const int list = ::open(path, O_RDONLY);
  if (list >= 0) {
    char text[256];
    const ssize_t got = ::read(list, text, sizeof text);
    ::close(list);
    long child = 0;
    for (ssize_t i = 0; i < got; ++i) {
      if (text[i] >= '0' && text[i] <= '9') {
        child = child * 10 + (text[i] - '0');
      } else if (child > 0) {
        ::kill(static_cast<pid_t>(child), SIGKILL);
        child = 0;
      }
    }
  }
  ::_exit(128 + signal);
}

}  // namespace

// With no display to reach, SDL falls back on drivers that show nothing, and the
// game would play unseen until killed. They are for tests, which ask for them.
void SdlHost::RefuseHeadlessDrivers() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!ShowsNothing(driver)) return;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && std::strstr(asked, driver) != nullptr) return;
  SDL_Quit();
  ReportError("no display: set DISPLAY or WAYLAND_DISPLAY, or run under a desktop");
  EndProgram(1);
}

void SdlHost::ReportError(const std::string& line) {
  // The line quotes a path, which may hold any byte but a slash.
  const std::string printable = Printable(line, kMessageLimit);
  layer_.NoteReport(printable);
  std::fprintf(stderr, "vossik: %s\n", printable.c_str());
}

void SdlHost::ShowMessage(const std::string& text) {
  std::fprintf(stderr, "vossik: %s\n", Printable(text, kMessageLimit).c_str());
  ShowBox(layer_.BoxText(Printable(text, kMessageLimit)));
}

void SdlHost::ShowBox(const std::string& box) {
  if (!PlayerCanClickABox()) return;
  // Out of full screen first, so the box is not hidden behind the game.
  if (window_ != nullptr && !windowGone_) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_HideWindow(window_);
  }
  // SDL turns SIGTERM into a quit event that the box never reads: let it end the game.
  std::signal(SIGTERM, EndGameAndBox);
  std::signal(SIGINT, EndGameAndBox);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Vossik", box.c_str(), nullptr);
}

void SdlHost::ShowUntoldFailure() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  const std::string failure = layer_.UntoldFailure();
  if (failure.empty() || !PlayerCanClickABox()) return;
  ShowBox(failure);
}

}  // namespace platform
