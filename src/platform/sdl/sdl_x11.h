// What SDL does not give on X11: telling that the window was destroyed from
// outside (xdotool windowclose, a crashed window manager), keeping X's error
// reports about such a window off the player's terminal, and the keyboard for a
// new window when no window manager hands it over. Does nothing elsewhere.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/letterbox.h"
#include "platform/sdl/frame_scaler.h"

namespace platform {

// The window's pixels in memory shared with the X server. A frame is handed
// over without waiting for the server to copy it (SDL's own window surface
// waits): the copy is over long before the next frame, whose drawing first
// makes sure of it.
class X11Frame {
 public:
  X11Frame();
  ~X11Frame();
  X11Frame(const X11Frame&) = delete;
  X11Frame& operator=(const X11Frame&) = delete;

  // At the window's present size; false where there is no local X server with
  // shared memory and 32-bit pixels, and SDL's window surface is used instead.
  bool Open(SDL_Window* window);
  void Close();
  bool IsOpen() const;
  PixelTarget Target() const;
  uint32_t Pixel(uint8_t r, uint8_t g, uint8_t b) const;
  // Before the pixels are written again: the last frame's copy is done.
  void AwaitCopy();
  void Put(const std::vector<Box>& rects);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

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
// Gives `window` the keyboard when no window manager runs.
void FocusWithoutWindowManager(SDL_Window* window);

}  // namespace platform
