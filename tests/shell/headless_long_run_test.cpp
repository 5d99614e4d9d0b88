#include <gtest/gtest.h>

#include <algorithm>

#include "media/dinput.h"
#include "support/headless_game.h"

namespace {
using HeadlessHostTest = test_support::HeadlessGame;
}

// The records of what the game did are one pass long, so a long run does not grow.
TEST_F(HeadlessHostTest, RecordsOfSoundsAndDrawsHoldOnlyThePassThatEnded) {
  std::size_t soundsSeen = 0, mostSounds = 0, mostDraws = 0;
  RunProgram(1500, [&](int pass, const char*) {
    if (pass == 73) host.QueueClick(640, 455);  // the start button
    // Rocks thrown all game long; Y starts the next game after each end.
    if (pass % 4 == 0) PressKey(DInput::DIK_SPACE);
    if (pass % 4 == 2) ReleaseKey(DInput::DIK_SPACE);
    PressKey(DInput::DIK_Y);
    soundsSeen += host.slotsPlayed.size();
    mostSounds = std::max({mostSounds, host.soundsPlayed.size(), host.soundFilesPlayed.size(),
                           host.slotsPlayed.size()});
    mostDraws = std::max(mostDraws, host.draws.size());
  });
  EXPECT_GT(soundsSeen, 200u) << "the run should have made plenty of sounds";
  EXPECT_LE(mostSounds, 4u);
  EXPECT_LE(mostDraws, 100u);
}
