/*
 * Runs the display as two surfaces that change places at every flip. InitDirectDraw must come
 * first; pictures are then loaded, drawn into the back buffer and shown by FlipFrame, which also
 * sets the pace of the game. DisplayOpen records whether the host's display is open, and loading
 * and flipping raise an error without it. Drawing needs only the back buffer.
 */
#include "media/ddraw.h"

#include <utility>

#include "media/timer.h"
#include "platform/formats/bitmap_reader.h"
#include "platform/host.h"
#include "platform/observer.h"
#include "platform/runtime/runtime_error.h"
#include "platform/system.h"

namespace DDraw {

SurfaceRef PrimarySurface;
SurfaceRef BackBuffer;
int32_t LastFlipTick = 0;
bool DisplayOpen = false;

namespace {

// Turns an empty reference into a run-time error before it can be dereferenced.
platform::Surface& Checked(const SurfaceRef& surface) {
  if (!surface) platform::RaiseCallFailed("Object variable not set (a picture that is not loaded)");
  return *surface;
}

// 32-bit subtraction that raises instead of wrapping.
int32_t Minus(int32_t a, int32_t b) {
  const int64_t r = int64_t{a} - b;
  if (r < INT32_MIN || r > INT32_MAX) platform::RaiseOverflow();
  return static_cast<int32_t>(r);
}

}  // namespace

void InitDirectDraw(int32_t window) {
  (void)window;  // the host owns the one window
  try {
    platform::CurrentHost().OpenDisplay();
    // Set as soon as the host has opened, so that ShutdownDirectDraw still closes the display if a
    // later step fails.
    DisplayOpen = true;
    PrimarySurface = std::make_shared<platform::Surface>(kScreenWidth, kScreenHeight, "primary");
    BackBuffer = std::make_shared<platform::Surface>(kScreenWidth, kScreenHeight, "back buffer");
    ClearBackBuffer();
  } catch (const platform::RuntimeError& error) {
    // Say which set-up failed; what to do about it is the caller's to decide.
    throw platform::RuntimeError(error.code(),
                                 std::string("cannot set up the display: ") + error.what());
  }
}

void ClearBackBuffer() {
  platform::FillRect(Checked(BackBuffer), {0, 0, kScreenWidth, kScreenHeight}, 0);
}

SurfaceRef LoadSurfaceFromFile(const std::string& path, const SurfaceDesc& description) {
  if (!DisplayOpen) platform::RaiseCallFailed("the display is not set up");
  return platform::LoadBitmapFile(path, description.width, description.height);
}

void SetColorKey(const SurfaceRef& surface) {
  Checked(surface);
  surface->colourKeyed = true;
}

void DrawSurface(Rect& destination, const SurfaceRef& surface, Rect& source, bool fast, int32_t x,
                 int32_t y) {
  const platform::Surface& picture = Checked(surface);
  platform::Surface& target = Checked(BackBuffer);
  if (fast) {
    // Worked out only for the observer; BlitFast gets the position and the source unclipped.
    const Rect placed{x, y, x + (source.right - source.left), y + (source.bottom - source.top)};
    platform::CurrentObserver().NoteDraw(picture, true, placed, source);
    platform::BlitFast(target, x, y, picture, source);
    return;
  }
  // Clip to the screen, moving the matching source edge by as many pixels.
  if (destination.bottom > kScreenHeight) {
    // Source and destination lose the same number of pixels, which fits pictures drawn at their
    // own size. A destination bottom of 650 on a 600-high screen takes 50 off both.
    source.bottom = Minus(source.bottom, Minus(destination.bottom, kScreenHeight));
    destination.bottom = kScreenHeight;
  }
  if (destination.left < 0) {
    // Subtracting a negative edge moves the source inwards: a left of -20 turns a source left of 0
    // into 20.
    source.left = Minus(source.left, destination.left);
    destination.left = 0;
  }
  if (destination.right > kScreenWidth) {
    source.right = Minus(source.right, Minus(destination.right, kScreenWidth));
    destination.right = kScreenWidth;
  }
  if (destination.top < 0) {
    source.top = Minus(source.top, destination.top);
    destination.top = 0;
  }
  platform::CurrentObserver().NoteDraw(picture, false, destination, source);
  platform::BlitKeyed(target, destination, picture, source);
}

void FlipFrame() {
  platform::Host& host = platform::CurrentHost();
  // Wrap-safe: the difference is taken on the unsigned count.
  auto elapsed = [] {
    // If the clock wraps from 2147483640 to -2147483640, this still gives 16 ms.
    return static_cast<uint32_t>(Timer::TickCount()) - static_cast<uint32_t>(LastFlipTick);
  };
  for (;;) {
    if (elapsed() >= kFramePeriodMs) break;
    platform::PumpMessages(platform::PumpPoint::kWait);
    const uint32_t now = elapsed();
    // The time is read again because handling messages takes some. Without this test, 130 ms
    // elapsed would make the unsigned 100 - now wrap to a huge wait; at 30 ms the wait is 70.
    if (now >= kFramePeriodMs) break;
    // Sleep until the next window message or the end of the frame, not spin.
    host.WaitForMessages(kFramePeriodMs - now);
  }
  // Tested after the loop, so it sees the state left by the messages pumped there.
  if (!DisplayOpen) platform::RaiseCallFailed("the display is not set up");
  host.Present(Checked(BackBuffer));
  // The new back buffer holds the older picture, not a blank one, so the next frame must clear or
  // cover it.
  std::swap(PrimarySurface, BackBuffer);
  // Taken after Present, so the time spent presenting is not counted towards the next period.
  LastFlipTick = Timer::TickCount();
}

// A second call does nothing, since the references are already empty and the flag is down.
void ShutdownDirectDraw(int32_t window) {
  (void)window;
  PrimarySurface.reset();
  BackBuffer.reset();
  if (DisplayOpen) {
    platform::CurrentHost().CloseDisplay();
    DisplayOpen = false;
  }
}

// Does not tell the host, and clears the flag that ShutdownDirectDraw goes by, so an open display
// has to be shut down first.
void ResetModule() {
  PrimarySurface.reset();
  BackBuffer.reset();
  LastFlipTick = 0;
  DisplayOpen = false;
}

}  // namespace DDraw
