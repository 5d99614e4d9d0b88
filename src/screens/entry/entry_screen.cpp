// The title screen's state, its set-up and its unload.
#include "screens/entry/entry_screen.h"

#include "media/cursor.h"
#include "media/dsound.h"

namespace EntryScreen {

bool EntryActive = false;
bool EntryLoaded = false;
SurfaceRef EntryBackground;
FixedArray<SurfaceRef, 5> DogJumpFrames;
FixedArray<SurfaceRef, 12> ShovelFrames;
FixedArray<SurfaceRef, 11> TitleFrames;
FixedArray<Int16, 12> ShovelWidth;
FixedArray<Int16, 12> ShovelHeight;
FixedArray<Int16, 11> TitleWidth;
FixedArray<Int16, 11> TitleHeight;
Int16 DogJumpFrame;
FixedArray<Int16, 12> ShovelX;
FixedArray<Int16, 12> ShovelY;
Int16 EntryCountdown;
Int16 TitleFrame;

namespace {

struct Shovel {
  int32_t width, height, startX, startY;
};

// Shovel 0 starts above the screen, the others clockwise round it like the hours of
// a clock face. Shovel 8 starts at y 349, three rows below its mirror image, 4.
constexpr Shovel kShovels[12] = {
    {100, 300, 350, -400}, {237, 310, 804, -400}, {310, 237, 890, 17},  {300, 100, 900, 250},
    {310, 237, 890, 346},  {237, 310, 804, 690},  {100, 300, 350, 700}, {237, 310, -241, 690},
    {310, 237, -400, 349}, {300, 100, -400, 250}, {310, 237, -400, 17}, {237, 310, -241, -400},
};

// The title's eleven sizes, smallest first.
constexpr int32_t kTitleSizes[11][2] = {
    {40, 30},   {80, 60},   {100, 75},  {200, 150}, {240, 180}, {280, 210},
    {300, 225}, {400, 300}, {600, 450}, {640, 480}, {720, 540},
};

}  // namespace

void InitEntry() {
  EntryActive = true;
  DogJumpFrame = 0;
  for (int32_t i = 0; i <= ShovelWidth.UpperBound(); ++i) {
    ShovelWidth[i] = kShovels[i].width;
    ShovelHeight[i] = kShovels[i].height;
  }
  for (int32_t i = 0; i <= ShovelX.UpperBound(); ++i) {
    ShovelX[i] = kShovels[i].startX;
    ShovelY[i] = kShovels[i].startY;
  }
  for (int32_t i = 0; i <= TitleWidth.UpperBound(); ++i) {
    TitleWidth[i] = kTitleSizes[i][0];
    TitleHeight[i] = kTitleSizes[i][1];
  }
  EntryCountdown = 32;
  TitleFrame = -1;
  EntryLoaded = true;
  // The pointer is always shown when the title starts; the title hides it.
  Cursor::ToggleCursor();
  // The pictures read the size tables, so they load after them.
  LoadEntrySurfaces();
  DSound::PlaySound(DSound::Sounds.Intro);
}

void UnloadEntry() {
  EntryActive = false;
  EntryLoaded = false;
  EntryBackground.reset();
  for (auto& frame : DogJumpFrames) frame.reset();
  for (auto& frame : ShovelFrames) frame.reset();
  for (auto& frame : TitleFrames) frame.reset();
}

void ResetModule() {
  UnloadEntry();
  ShovelWidth = {};
  ShovelHeight = {};
  TitleWidth = {};
  TitleHeight = {};
  DogJumpFrame = 0;
  ShovelX = {};
  ShovelY = {};
  EntryCountdown = 0;
  TitleFrame = 0;
}

}  // namespace EntryScreen
