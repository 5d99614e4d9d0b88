// One frame of the title's animation: the dog's jump, the shovels' flight, the
// title's zoom, and the hand-over to the info screen when time is up.
#include <cmath>

#include "screens/entry/entry_screen.h"
#include "screens/info/info_screen.h"

namespace EntryScreen {

namespace {

// How far a shovel's centre may lie from the screen centre (400, 300) to rest.
constexpr double kRingRadius = 220;

// Moves shovel `i` one step toward the centre unless it has reached the ring.
void StepShovel(int32_t i) {
  // An odd size leaves its .5 in the centre; a double holds it exactly.
  const double cx = ShovelX[i].value() + ShovelWidth[i].value() / 2.0;
  const double cy = ShovelY[i].value() + ShovelHeight[i].value() / 2.0;
  const double distance = std::sqrt((cx - 400) * (cx - 400) + (cy - 300) * (cy - 300));
  // Exactly on the ring counts as arrived.
  if (!(distance > kRingRadius)) return;
  // Both axes test the centre from before the step.
  if (cx > 550) {
    ShovelX[i] -= 10;
  } else if (cx < 250) {
    ShovelX[i] += 10;
  }
  if (cy > 450) {
    ShovelY[i] -= 10;
  } else if (cy < 150) {
    ShovelY[i] += 10;
  }
}

}  // namespace

void UpdateEntry() {
  if (DogJumpFrame == 4) {
    DogJumpFrame = 0;
  } else {
    DogJumpFrame += 1;
  }
  for (int32_t i = 0; i <= ShovelX.UpperBound(); ++i) StepShovel(i);
  EntryCountdown -= 1;
  // The countdown goes on below zero, and the title grows once it has run out.
  if (TitleFrame < TitleFrames.UpperBound() && EntryCountdown <= 0) TitleFrame += 1;
  if (EntryCountdown <= -40) {
    EntryActive = false;
    InfoScreen::InfoActive = true;
  }
}

}  // namespace EntryScreen
