// Where things are on the 800 x 600 screen: the round buttons' hit circles, the areas
// the pictures are drawn into, the ground. The game's drawing and clicks, the art that
// is painted under them, the contact sheet and the tests all read them from here, so
// moving a button moves its art, its hit circle and its tests together.
#pragma once

#include <cstdint>

#include "platform/picture/screen_size.h"

namespace Layout {

struct Circle {
  int32_t x;
  int32_t y;
  int32_t radius;
};

struct Area {
  int32_t left;
  int32_t top;
  int32_t width;
  int32_t height;
  constexpr int32_t right() const { return left + width; }
  constexpr int32_t bottom() const { return top + height; }
};

constexpr Area kScreen{0, 0, platform::kGameWidth, platform::kGameHeight};

// The round buttons: a click strictly inside the circle presses one. The backgrounds
// paint each button with its rim right on its circle.
constexpr Circle kExitButton{95, 517, 20};
constexpr Circle kMenuButton{699, 505, 15};
constexpr Circle kPauseButton{712, 525, 15};
constexpr Circle kStartButton{640, 455, 40};

// Where each pressed button's 200 x 200 overlay is drawn.
constexpr Area kExitOverlay{0, 400, 200, 200};
constexpr Area kMenuOverlay{600, 400, 200, 200};
constexpr Area kPauseOverlay = kMenuOverlay;  // the two buttons share one sign
constexpr Area kStartOverlay{600, 400, 200, 200};

// The play screen's characters. The man's left edge is ManX.
constexpr Area kBoy{560, 260, 195, 203};
// Cheering or sad, the boy's picture is wider and reaches past the right edge.
constexpr Area kEndBoy{560, 260, 250, 203};
constexpr Area kDog{510, 390, 72, 64};
constexpr int32_t kManTop = 125;
constexpr int32_t kManWidth = 302;
constexpr int32_t kManHeight = 328;
// The gloating man's picture is twice as wide, with ManX in its middle.
constexpr int32_t kManWinWidth = 600;
constexpr int32_t kManWinHeight = 340;
constexpr int32_t kRockSize = 10;

// The ground the man stands on: the bottom of his picture. The garden's sand path
// runs along it.
constexpr int32_t kGroundLine = kManTop + kManHeight;

// The title screen's twelve shovels where their flight leaves them, from twelve
// o'clock round: the areas of their pictures. Their art forms a ring about kRingCentre.
constexpr Area kShovelsAtRest[12] = {
    {350, -70, 100, 300}, {424, -20, 237, 310}, {410, 37, 310, 237},  {470, 250, 300, 100},
    {410, 326, 310, 237}, {424, 310, 237, 310}, {350, 370, 100, 300}, {139, 310, 237, 310},
    {90, 329, 310, 237},  {30, 250, 300, 100},  {80, 37, 310, 237},   {139, -20, 237, 310}};
constexpr int32_t kRingCentreX = 400;
constexpr int32_t kRingCentreY = 300;
// The full-size title lettering's area, over the ring.
constexpr Area kTitleAtRest{40, 30, 720, 540};

}  // namespace Layout
