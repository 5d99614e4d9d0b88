// What SDL does not give on X11: telling that the window was destroyed from
// outside (xdotool windowclose, a crashed window manager), keeping X's error
// reports about such a window off the player's terminal, and the keyboard for a
// new window when no window manager hands it over, and the screensaver let run
// again. Does nothing elsewhere.
#pragma once

#include <SDL.h>

namespace platform {

// Once, after SDL's video is up.
void WatchX11(SDL_Window* window);
// True for the event that says `window` was destroyed behind SDL's back.
bool IsX11WindowDestroyed(const SDL_Event& event, SDL_Window* window);
// True on X11 when no window manager runs: nobody would carry out a switch to
// full screen, and SDL would wait in vain for it to happen.
bool WithoutWindowManager(SDL_Window* window);
// Before SDL closes the display: takes in the errors still on their way, while
// they are still kept quiet (SDL gives Xlib its own reporting back first).
void SettleX11();
// After SDL_EnableScreenSaver: makes sure X's screensaver may run again.
void LetX11ScreenSaverRun(SDL_Window* window);
// Gives `window` the keyboard when no window manager runs.
void FocusWithoutWindowManager(SDL_Window* window);

}  // namespace platform
