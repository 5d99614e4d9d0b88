// A game in progress on the headless host, with the media set up and a fresh
// InitGame, and small helpers to step it frame by frame.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "media/dsound.h"
#include "platform/runtime/runtime_error.h"
#include "screens/entry/entry_screen.h"
#include "screens/game/game_screen.h"
#include "support/fixture_data.h"
#include "support/headless_game.h"

namespace game_test {

class GameTest : public test_support::HeadlessGame {
 protected:
  void SetUp() override {
    HeadlessGame::SetUp();
    StartMedia();
    GameScreen::InitGame();
    ClearDraws();
    host.slotsPlayed.clear();
  }

  // The play screen's three steps of one frame, as the screen loop runs them.
  void Frame() {
    GameScreen::GameInput();
    GameScreen::UpdateGame();
    GameScreen::DrawGame();
  }

  // Runs `steps` and returns the exit status of the program ending inside them;
  // fails the test if it does not end.
  template <typename Steps>
  int StatusOfEnding(Steps steps) {
    try {
      steps();
    } catch (const platform::ProgramEnded& ended) {
      return ended.status;
    }
    ADD_FAILURE() << "the program did not end";
    return -1;
  }

  int TimesPlayed(platform::Int16 sound) const {
    return static_cast<int>(
        std::count(host.slotsPlayed.begin(), host.slotsPlayed.end(), sound.value()));
  }

  bool Drew(const std::string& picture) const {
    const auto names = DrawnPictures();
    return std::find(names.begin(), names.end(), picture) != names.end();
  }
};

}  // namespace game_test
