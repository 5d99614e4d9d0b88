// The info screen: its set-up, the start button's circle, the one pressed frame
// and the hand-over to play, and the clicks that must not count.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "entry/screen_run.h"
#include "media/cursor.h"
#include "screens/info/info_screen.h"
#include "screens/layout.h"

namespace {

using namespace InfoScreen;
using screen_test::Rect;

using InfoTest = test_support::HeadlessGame;

// A point hits only when dx² + dy² is below 40² = 1600. The offset (23, 31) gives 1490 and hits,
// while (24, 32) gives exactly 1600 and misses, as do the points 40 away along an axis.
TEST_F(InfoTest, TheStartButtonIsAnOpenCircle) {
  constexpr Layout::Circle kButton = Layout::kStartButton;
  static_assert(kButton.radius == 40, "the offsets below are on and just inside radius 40");
  struct Row {
    int dx, dy;  // from the button's centre
    bool hit;
  };
  const Row rows[] = {
      {0, 0, true},    {39, 0, true},   {0, -39, true},  {23, 31, true},    {40, 0, false},
      {0, -40, false}, {24, 32, false}, {-40, 0, false}, {-24, -32, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.dx) + ", " + std::to_string(row.dy));
    // Must be reset for each row, because a miss leaves the flag as it was and an earlier hit
    // would show through.
    InfoButtonPressed = false;
    host.pointer = {kButton.x + row.dx, kButton.y + row.dy};
    InfoClick();
    EXPECT_EQ(InfoButtonPressed, row.hit);
  }
  // The second point is about 99,500 below the button, and the square of that exceeds the 32-bit
  // range. The distance test has to cope with it and still report a miss.
  for (const platform::Point far : {platform::Point{0, 0}, platform::Point{-32768, 99999}}) {
    InfoButtonPressed = false;
    host.pointer = far;
    InfoClick();
    EXPECT_FALSE(InfoButtonPressed);
  }
}

// InfoClick only sets the flag. Clearing it is left to InitInfo, so a hit survives later clicks
// until the screen has acted on it.
TEST_F(InfoTest, AMissAfterAHitLeavesTheButtonPressed) {
  host.pointer = {650, 460};
  InfoClick();
  host.pointer = {100, 100};
  InfoClick();
  EXPECT_TRUE(InfoButtonPressed);
}

TEST_F(InfoTest, SetUpShowsThePointerForgetsAnEarlierPressAndLoadsBothPictures) {
  StartMedia();
  Cursor::ToggleCursor();  // as the title screen leaves it
  // Drops the calls made so far, so the single true expected below is the one InitInfo makes.
  host.pointerCalls.clear();
  InfoButtonPressed = true;
  InitInfo();
  EXPECT_EQ(host.pointerCalls, (std::vector<bool>{true}));
  EXPECT_FALSE(InfoButtonPressed);
  EXPECT_TRUE(InfoActive);
  EXPECT_TRUE(InfoLoaded);
  ASSERT_TRUE(InfoBackground);
  ASSERT_TRUE(InfoButtonSurface);
  EXPECT_EQ(InfoBackground->name, "background_info.bmp");
  EXPECT_EQ(InfoBackground->width, 800);
  EXPECT_EQ(InfoBackground->height, 600);
  EXPECT_FALSE(InfoBackground->colourKeyed);
  EXPECT_EQ(InfoButtonSurface->name, "depress_button1.bmp");
  EXPECT_EQ(InfoButtonSurface->width, 200);
  EXPECT_EQ(InfoButtonSurface->height, 200);
  EXPECT_TRUE(InfoButtonSurface->colourKeyed);

  // Weak references watch the pictures without keeping them alive, so their expiry shows that
  // UnloadInfo gave up the last owner.
  const std::weak_ptr<platform::Surface> background = InfoBackground;
  const std::weak_ptr<platform::Surface> button = InfoButtonSurface;
  UnloadInfo();
  EXPECT_FALSE(InfoActive);
  EXPECT_FALSE(InfoLoaded);
  EXPECT_TRUE(background.expired());
  EXPECT_TRUE(button.expired());
}

// These tests run the program from the title screen on. The callback queues input during a pass,
// the input arrives at the end of the next one, and At(n) gives what was recorded for pass n.
class InfoRunTest : public screen_test::ScreenRunTest {};

constexpr int kFirstInfoPass = 73;  // after the title's 72 frames

// Timeline: clicks queued in pass 74 arrive at the end of pass 75, pass 76 draws the pressed
// button, and pass 77 belongs to the game.
TEST_F(InfoRunTest, AHitShowsThePressedButtonForOneFrameWithTheClickThenPlayStarts) {
  Run(77, [&](int pass) {
    if (pass == 74) {  // they arrive at the end of pass 75
      // Two hits and a miss before the next frame.
      host.QueueClick(Layout::kStartButton.x, Layout::kStartButton.y);
      host.QueueClick(Layout::kStartButton.x + 20, Layout::kStartButton.y + 15);
      host.QueueClick(10, 10);
    }
  });
  for (int n = kFirstInfoPass; n <= 75; ++n) {
    SCOPED_TRACE("pass " + std::to_string(n));
    EXPECT_EQ(At(n).screen, "info");
    EXPECT_EQ(Names(At(n)), (std::vector<std::string>{"background_info.bmp"}));
    EXPECT_TRUE(At(n).slots.empty());
  }
  // The flag is set, yet pass 75 drew only the background, because the clicks came after its
  // drawing.
  EXPECT_TRUE(At(75).buttonPressed);

  const auto& pressed = At(76);
  EXPECT_EQ(pressed.screen, "info");
  ASSERT_EQ(Names(pressed),
            (std::vector<std::string>{"background_info.bmp", "depress_button1.bmp"}));
  // The background takes the fast, unclipped path, and the button is laid over it as an ordinary
  // draw, so the order of the two matters.
  EXPECT_TRUE(pressed.draws[0].fast);
  EXPECT_EQ(pressed.draws[0].destination, (Rect{0, 0, 800, 600}));
  EXPECT_EQ(pressed.draws[0].source, (Rect{0, 0, 800, 600}));
  EXPECT_FALSE(pressed.draws[1].fast);
  EXPECT_EQ(pressed.draws[1].destination,
            (Rect{Layout::kStartOverlay.left, Layout::kStartOverlay.top,
                  Layout::kStartOverlay.right(), Layout::kStartOverlay.bottom()}));
  EXPECT_EQ(pressed.draws[1].source,
            (Rect{0, 0, Layout::kStartOverlay.width, Layout::kStartOverlay.height}));
  // Two hits give one sound, since they set the same flag before the next frame reads it.
  EXPECT_EQ(pressed.slots, (std::vector<int32_t>{DSound::Sounds.Click.value()}));
  EXPECT_FALSE(pressed.infoActive);
  EXPECT_FALSE(pressed.infoLoaded) << "unloaded at the end of its last pass";
  EXPECT_TRUE(pressed.gameActive);

  // The last true in the list comes from the info screen's set-up, and entering play adds nothing
  // after it.
  EXPECT_EQ(At(77).screen, "game");
  EXPECT_EQ(At(77).pointerCalls, (std::vector<bool>{true, false, true}))
      << "play leaves the pointer alone";
}

// The click lands between the title's last frame and InitInfo, which clears the flag. Without that
// reset the info screen would be left after a single pass.
TEST_F(InfoRunTest, AClickInTheTitlesLastFrameIsForgottenWhenTheScreenSetsUp) {
  Run(76, [&](int pass) {
    if (pass == 71)
      host.QueueClick(Layout::kStartButton.x,
                      Layout::kStartButton.y);  // arrives at the end of frame 72
  });
  EXPECT_EQ(At(72).screen, "entry");
  EXPECT_TRUE(At(72).buttonPressed) << "the click reached the info screen before its set-up";
  for (int n = kFirstInfoPass; n <= 76; ++n) {
    SCOPED_TRACE("pass " + std::to_string(n));
    EXPECT_EQ(At(n).screen, "info");
    EXPECT_FALSE(At(n).buttonPressed);
    EXPECT_EQ(Names(At(n)), (std::vector<std::string>{"background_info.bmp"}));
    EXPECT_TRUE(At(n).slots.empty());
  }
}

// With last = 373, misses are queued in passes 73 to 371 and the one real hit in pass 372. It
// arrives at the end of 373, so 374 shows the button and 375 is play.
TEST_F(InfoRunTest, WithoutAHitTheScreenWaitsWhateverElseHappens) {
  const int last = kFirstInfoPass + 300;
  Run(last + 2, [&](int pass) {
    if (pass == kFirstInfoPass) host.keys.fill(0x80);  // every key held, Escape too
    if (pass >= kFirstInfoPass && pass < last - 1) {
      host.QueueClick(Layout::kStartButton.x + Layout::kStartButton.radius,
                      Layout::kStartButton.y);                        // exactly on the circle
      host.QueueClick(Layout::kMenuButton.x, Layout::kMenuButton.y);  // where play's will be
    }
    if (pass == last - 1) {  // arrives at the end of the last waiting pass
      // The keys must be up before play starts, because there a held Escape would end the program.
      host.keys.fill(0);
      host.QueueClick(Layout::kStartButton.x, Layout::kStartButton.y);
    }
  });
  for (int n = kFirstInfoPass; n <= last; ++n) {
    // ASSERT stops at the first wrong pass, which keeps one fault from being reported some 300
    // times.
    ASSERT_EQ(At(n).screen, "info") << "pass " << n;
    // One draw means the background alone, without the pressed button.
    ASSERT_EQ(At(n).draws.size(), 1u) << "pass " << n;
    ASSERT_TRUE(At(n).slots.empty()) << "pass " << n;
  }
  EXPECT_EQ(Names(At(last + 1)).back(), "depress_button1.bmp");
  EXPECT_EQ(At(last + 2).screen, "game");
}

}  // namespace
