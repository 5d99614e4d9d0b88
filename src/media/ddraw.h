// DDraw: the game's display. An 800x600 8-bit back buffer that every picture is
// drawn into, shown once per frame, at most every 100 ms.
#pragma once

#include <cstdint>
#include <string>

#include "platform/picture/rect.h"
#include "platform/picture/screen_size.h"
#include "platform/picture/surface.h"

namespace DDraw {

using platform::Rect;
using platform::SurfaceRef;

inline constexpr int32_t kScreenWidth = platform::kGameWidth;
inline constexpr int32_t kScreenHeight = platform::kGameHeight;
inline constexpr int32_t kFramePeriodMs = 100;

// The description a picture is loaded with: only the width and height matter.
inline constexpr int32_t DDSD_CAPS = 1;
inline constexpr int32_t DDSD_HEIGHT = 2;
inline constexpr int32_t DDSD_WIDTH = 4;
inline constexpr int32_t DDSCAPS_OFFSCREENPLAIN = 64;
struct SurfaceDesc {
  int32_t flags = 0;
  int32_t caps = 0;
  int32_t width = 0;
  int32_t height = 0;
};

extern SurfaceRef PrimarySurface;  // what the screen shows
extern SurfaceRef BackBuffer;      // every draw and the clear go here
extern int32_t LastFlipTick;       // clock right after the last flip; 0 before the first
extern bool DisplayOpen;

// A failure in any of its steps raises one run-time error that names the display.
void InitDirectDraw(int32_t window);
void ClearBackBuffer();
SurfaceRef LoadSurfaceFromFile(const std::string& path, const SurfaceDesc& description);
// Index 0 becomes transparent when the picture is drawn keyed.
void SetColorKey(const SurfaceRef& surface);
// Fast: opaque copy of `source` at (x, y), `destination` unused. Keyed: clips
// `destination` to the screen, moving `source` edges by the same amounts, and
// leaves the clipped values in both rectangles.
void DrawSurface(Rect& destination, const SurfaceRef& surface, Rect& source, bool fast, int32_t x,
                 int32_t y);
void FlipFrame();
void ShutdownDirectDraw(int32_t window);

// Every module variable back to its value when the program starts.
void ResetModule();

}  // namespace DDraw
