// Drawing one frame of the title screen: background, dog, shovels, then the title.
#include <cmath>

#include "media/ddraw.h"
#include "screens/entry/entry_screen.h"

namespace EntryScreen {

namespace {

using platform::Rect;

// Nearest whole number, an exact half going to the even neighbour.
int32_t Round(double value) {
  return static_cast<int32_t>(std::lrint(value));
}

// Draws `surface` keyed, its whole `width` x `height` stretched onto `destination`.
void DrawKeyed(const SurfaceRef& surface, Rect destination, int32_t width, int32_t height) {
  Rect source{0, 0, width, height};
  DDraw::DrawSurface(destination, surface, source, false, 0, 0);
}

}  // namespace

void DrawEntry() {
  Rect unused{};
  Rect screen{0, 0, DDraw::kScreenWidth, DDraw::kScreenHeight};
  DDraw::DrawSurface(unused, EntryBackground, screen, true, 0, 0);

  DrawKeyed(DogJumpFrames[DogJumpFrame], {325, 200, 475, 450}, 150, 250);

  for (int32_t i = 0; i <= ShovelFrames.UpperBound(); ++i) {
    const int32_t x = ShovelX[i].value();
    const int32_t y = ShovelY[i].value();
    const int32_t w = ShovelWidth[i].value();
    const int32_t h = ShovelHeight[i].value();
    DrawKeyed(ShovelFrames[i], {x, y, x + w, y + h}, w, h);
  }

  if (TitleFrame >= 0) {
    const int32_t w = TitleWidth[TitleFrame].value();
    const int32_t h = TitleHeight[TitleFrame].value();
    // Centred on (400, 300). An odd height puts the edges on halves; rounding them
    // to even makes the title a row taller or shorter than its picture.
    const Rect destination{Round(400 - w / 2.0), Round(300 - h / 2.0), Round(400 + w / 2.0),
                           Round(300 + h / 2.0)};
    DrawKeyed(TitleFrames[TitleFrame], destination, w, h);
  }
}

}  // namespace EntryScreen
