// The screen loop as a whole program runs it: a state with no screen to run, and
// a second run in the same process, which must start as fresh as the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/dinput.h"
#include "screens/entry/entry_screen.h"
#include "screens/game/game_screen.h"
#include "screens/info/info_screen.h"
#include "support/headless_game.h"

namespace {

using ScreenLoopTest = test_support::HeadlessGame;

// Queued at the end of pass 72, the click lands at the end of pass 73, the info
// screen's first: pass 74 shows the pressed button and play starts in pass 75.
constexpr int kClickStartAfterPass = 72;

TEST_F(ScreenLoopTest, NoActiveScreenEndsTheGameInOrderInsteadOfSpinning) {
  struct Case {
    const char* screen;
    int pass;  // the pass at whose end the flag is lost
    bool* active;
  };
  const Case cases[] = {
      {"entry", 5, &EntryScreen::EntryActive},
      {"info", 73, &InfoScreen::InfoActive},
      {"game", 76, &GameScreen::GameActive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    host.errorLines.clear();
    int passes = 0;
    const auto status = RunProgram(200, [&](int pass, const char* screen) {
      passes = pass;
      if (pass == kClickStartAfterPass) host.QueueClick(640, 455);
      if (pass == c.pass) {
        ASSERT_EQ(std::string(screen), c.screen);
        *c.active = false;
      }
    });
    ASSERT_TRUE(status.has_value()) << "the loop must not run on";
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(passes, c.pass);
    ASSERT_EQ(host.errorLines.size(), 1u);
    EXPECT_NE(host.errorLines[0].find("no screen active"), std::string::npos) << host.errorLines[0];
    EXPECT_FALSE(host.displayOpen) << "the way out ran";
    EXPECT_FALSE(host.keyboardOpen);
  }
}

// Everything a pass showed and played, in one comparable line.
std::string Describe(const char* screen, const platform::HeadlessHost& host) {
  std::string line = screen;
  for (const auto& d : host.draws) {
    line += " " + d.picture + (d.fast ? "@" : "~") + std::to_string(d.destination.left) + "," +
            std::to_string(d.destination.top) + "," + std::to_string(d.destination.right) + "," +
            std::to_string(d.destination.bottom);
  }
  for (const int32_t slot : host.slotsPlayed) line += " sound" + std::to_string(slot);
  return line;
}

TEST_F(ScreenLoopTest, ASecondRunInTheSameProcessPlaysLikeTheFirst) {
  // Into play, a rock thrown, and on past the dog's first yap: the play counters,
  // the rocks and the sound slots all hold something by the end.
  auto playOnce = [&] {
    host.keys = {};
    std::vector<std::string> passes;
    RunProgram(110, [&](int pass, const char* screen) {
      passes.push_back(Describe(screen, host));
      ClearDraws();
      host.slotsPlayed.clear();
      if (pass == kClickStartAfterPass) host.QueueClick(640, 455);
      if (pass == 80) PressKey(DInput::DIK_SPACE);
      if (pass == 84) ReleaseKey(DInput::DIK_SPACE);
    });
    return passes;
  };
  const std::vector<std::string> first = playOnce();
  ASSERT_EQ(first.size(), 110u);
  ASSERT_EQ(first.back().rfind("game ", 0), 0u) << first.back();
  const std::vector<std::string> second = playOnce();
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t k = 0; k < first.size(); ++k) {
    ASSERT_EQ(second[k], first[k]) << "pass " << k + 1;
  }
}

}  // namespace
