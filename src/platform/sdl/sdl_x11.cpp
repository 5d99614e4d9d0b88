#include "platform/sdl/sdl_x11.h"

#include <SDL_syswm.h>

#if defined(VOSSIK_X11_SCREENSAVER)
#include <X11/extensions/scrnsaver.h>
#endif

namespace platform {

#if defined(VOSSIK_X11)
namespace {

using XErrorHandlerFn = int (*)(Display*, XErrorEvent*);
XErrorHandlerFn previousHandler = nullptr;
Display* watched = nullptr;

// A window destroyed from outside leaves SDL with calls on a dead window, whose
// errors Xlib would print and then end the process with. They mean nothing to
// the player: the game ends on the destruction in order. A graphics context made
// for the dead window (SDL's frame buffer, remade at a resize) never came to be,
// so freeing it fails too.
int QuietAboutGoneWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable ||
      error->error_code == BadMatch || error->error_code == BadGC) {
    return 0;
  }
  return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

bool X11Info(SDL_Window* window, SDL_SysWMinfo& info) {
  SDL_VERSION(&info.version);
  return window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
         info.subsystem == SDL_SYSWM_X11;
}

bool WindowManagerRuns(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                        AnyPropertyType, &type, &format, &count, &after, &data);
  const bool found = status == Success && data != nullptr && count == 1;
  if (data != nullptr) XFree(data);
  return found;
}

}  // namespace

void WatchX11(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  if (previousHandler == nullptr) previousHandler = XSetErrorHandler(QuietAboutGoneWindows);
  watched = info.info.x11.display;
}

void SettleX11() {
  if (watched != nullptr) XSync(watched, False);
  watched = nullptr;
}

bool IsX11WindowDestroyed(const SDL_Event& event, SDL_Window* window) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11) {
    return false;
  }
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type != DestroyNotify) return false;
  SDL_SysWMinfo info;
  return X11Info(window, info) && x.xdestroywindow.window == info.info.x11.window;
}

bool WithoutWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  return X11Info(window, info) && !WindowManagerRuns(info.info.x11.display);
}

void FocusWithoutWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info) || WindowManagerRuns(info.info.x11.display)) return;
  XSetInputFocus(info.info.x11.display, info.info.x11.window, RevertToParent, CurrentTime);
  XFlush(info.info.x11.display);
}

// SDL lifts its hold on the screensaver through D-Bus first, and takes that
// for done even where D-Bus held nothing (2.26 and later): where the X server's
// own hold was the one taken (no screensaver service on the session bus), the
// screensaver would never come back. Lifting it again is harmless: the server
// ignores a lift from a client that holds nothing.
void LetX11ScreenSaverRun(SDL_Window* window) {
#if defined(VOSSIK_X11_SCREENSAVER)
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return;
  int event = 0, error = 0;
  if (XScreenSaverQueryExtension(info.info.x11.display, &event, &error) == 0) return;
  XScreenSaverSuspend(info.info.x11.display, False);
  XFlush(info.info.x11.display);
#else
  (void)window;
#endif
}

#else

void LetX11ScreenSaverRun(SDL_Window*) {}
void WatchX11(SDL_Window*) {}
bool IsX11WindowDestroyed(const SDL_Event&, SDL_Window*) {
  return false;
}
void SettleX11() {}
bool WithoutWindowManager(SDL_Window*) {
  return false;
}
void FocusWithoutWindowManager(SDL_Window*) {}

#endif

}  // namespace platform
