// The title screen frame by frame as the screen loop runs it: what each frame
// draws, when it hands over to the info screen, and its replay after play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/screen_run.h"

namespace {

using screen_test::Pass;
using screen_test::Rect;

// Pictures are numbered from 1 in their file names and from 0 in the shovel indices used here, so
// index 3 is shovel4.bmp. Passes count from 1 and each one shows one frame, so on the first visit
// At(n) is title frame n.
class EntryRunTest : public screen_test::ScreenRunTest {
 protected:
  static std::vector<std::string> Shovels() {
    std::vector<std::string> names;
    for (int n = 1; n <= 12; ++n) names.push_back("shovel" + std::to_string(n) + ".bmp");
    return names;
  }
  // Indices of the shovels with some part on the screen in `pass`.
  static std::vector<int> VisibleShovels(const Pass& pass) {
    // DrawOf fails the test unless a picture was drawn exactly once, so each call also checks that
    // all twelve shovels are drawn, even those still off the screen. A shovel that is wholly
    // outside has an empty destination after clipping, which Shows turns down.
    std::vector<int> visible;
    for (int i = 0; i < 12; ++i) {
      if (Shows(DrawOf(pass, "shovel" + std::to_string(i + 1) + ".bmp").destination)) {
        visible.push_back(i);
      }
    }
    return visible;
  }
  static bool SameDraws(const Pass& a, const Pass& b) {
    // Unequal counts are turned away first, which keeps b.draws[k] in range below. The comparison
    // goes by position, so the same pictures in another order count as different.
    if (a.draws.size() != b.draws.size()) return false;
    for (std::size_t k = 0; k < a.draws.size(); ++k) {
      const auto& x = a.draws[k];
      const auto& y = b.draws[k];
      if (x.picture != y.picture || x.fast != y.fast || !(x.destination == y.destination) ||
          !(x.source == y.source)) {
        return false;
      }
    }
    return true;
  }
};

TEST_F(EntryRunTest, ShovelsComeIntoViewOnFramesTenAndEleven) {
  Run(11);
  // Fourteen draws make up a frame without a title: the background, the dog and the twelve
  // shovels. They are drawn from frame 1 even though no shovel is in view yet.
  std::vector<std::string> frameOne{"background_entry.bmp", "dogjump2.bmp"};
  for (const auto& s : Shovels()) frameOne.push_back(s);
  EXPECT_EQ(Names(At(1)), frameOne) << "no title yet";
  EXPECT_EQ(VisibleShovels(At(1)), (std::vector<int>{}));
  EXPECT_EQ(VisibleShovels(At(9)), (std::vector<int>{}));
  EXPECT_EQ(VisibleShovels(At(10)), (std::vector<int>{1, 2, 4, 5, 7, 8, 10, 11}));
  EXPECT_EQ(VisibleShovels(At(11)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // Shovel 3 comes in from the right edge with only its first column showing.
  const auto entering = DrawOf(At(11), "shovel4.bmp");
  // Shovel 3 rests at x 470 after 43 steps of 10 pixels, so after 11 steps it still has 32 to go
  // and stands at 470 + 320 = 790. Its 300 columns are cut at 800, which leaves source columns 0
  // to 10.
  EXPECT_EQ(entering.destination, (Rect{790, 250, 800, 350}));
  EXPECT_EQ(entering.source, (Rect{0, 0, 10, 100}));
}

TEST_F(EntryRunTest, TheDogJumpsInPlaceStartingFromItsSecondPicture) {
  Run(11);
  // The picture index starts at 0 and moves on before the frame is drawn, so frame f shows picture
  // f mod 5 + 1: frame 1 gives 2, frame 5 gives 1 and frame 11 gives 2 again.
  const int expected[11] = {2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2};
  for (int frame = 1; frame <= 11; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const auto& d = At(frame).draws.at(1);
    EXPECT_EQ(d.picture, "dogjump" + std::to_string(expected[frame - 1]) + ".bmp");
    EXPECT_FALSE(d.fast);
    EXPECT_EQ(d.destination, (Rect{325, 200, 475, 450}));
    EXPECT_EQ(d.source, (Rect{0, 0, 150, 250}));
  }
}

// Each title is drawn at its own size around (400, 300). For title3, 100 by 75, the top edge 300 -
// 37.5 = 262.5 goes to 262 and the bottom 337.5 goes to 338; for title7, 225 high, 187.5 goes to
// 188 and 412.5 to 412.
TEST_F(EntryRunTest, TheTitleZoomsInFromFrame32AndStaysFullFrom42To72) {
  struct Row {
    int frame;
    const char* picture;  // "" when no title shows
    Rect destination;
    Rect source;
  };
  // Heights 75 and 225 put the edges on halves, which go to the even neighbour.
  const Row rows[] = {
      {31, "", {}, {}},
      {32, "title1.bmp", {380, 285, 420, 315}, {0, 0, 40, 30}},
      {33, "title2.bmp", {360, 270, 440, 330}, {0, 0, 80, 60}},
      {34, "title3.bmp", {350, 262, 450, 338}, {0, 0, 100, 75}},
      {35, "title4.bmp", {300, 225, 500, 375}, {0, 0, 200, 150}},
      {36, "title5.bmp", {280, 210, 520, 390}, {0, 0, 240, 180}},
      {37, "title6.bmp", {260, 195, 540, 405}, {0, 0, 280, 210}},
      {38, "title7.bmp", {250, 188, 550, 412}, {0, 0, 300, 225}},
      {39, "title8.bmp", {200, 150, 600, 450}, {0, 0, 400, 300}},
      {40, "title9.bmp", {100, 75, 700, 525}, {0, 0, 600, 450}},
      {41, "title10.bmp", {80, 60, 720, 540}, {0, 0, 640, 480}},
      {42, "title11.bmp", {40, 30, 760, 570}, {0, 0, 720, 540}},
      {43, "title11.bmp", {40, 30, 760, 570}, {0, 0, 720, 540}},
      {72, "title11.bmp", {40, 30, 760, 570}, {0, 0, 720, 540}},
  };
  Run(72);
  for (const Row& row : rows) {
    SCOPED_TRACE("frame " + std::to_string(row.frame));
    const Pass& pass = At(row.frame);
    const auto names = Names(pass);
    // Stops here on a short frame, before names[0] and pass.draws[0] are read.
    ASSERT_GE(names.size(), 14u);
    EXPECT_EQ(names[0], "background_entry.bmp");
    EXPECT_TRUE(pass.draws[0].fast);
    EXPECT_EQ(pass.draws[0].destination, (Rect{0, 0, 800, 600}));
    EXPECT_EQ(pass.draws[0].source, (Rect{0, 0, 800, 600}));
    // A row without a title ends here, since the last draw of such a frame is a shovel and the
    // checks below would read it as the title.
    if (row.picture[0] == '\0') {
      EXPECT_EQ(names.size(), 14u);
      continue;
    }
    ASSERT_EQ(names.size(), 15u);
    const auto& title = pass.draws.back();
    EXPECT_EQ(title.picture, row.picture) << "drawn last, over the shovels";
    EXPECT_FALSE(title.fast);
    EXPECT_EQ(title.destination, row.destination);
    EXPECT_EQ(title.source, row.source);
  }
  // At rest the positions go into the rectangles as they are, clipped at the edge.
  EXPECT_EQ(DrawOf(At(72), "shovel4.bmp").destination, (Rect{470, 250, 770, 350}));
  EXPECT_EQ(DrawOf(At(72), "shovel10.bmp").destination, (Rect{30, 250, 330, 350}));
  // Shovel 0 rests at y -70, so of its 300 rows the first 70 are above the screen: the destination
  // runs from 0 to 230 and the source from 70 to 300.
  EXPECT_EQ(DrawOf(At(72), "shovel1.bmp").destination, (Rect{350, 0, 450, 230}));
  EXPECT_EQ(DrawOf(At(72), "shovel1.bmp").source, (Rect{0, 70, 100, 300}));
}

TEST_F(EntryRunTest, Frame72IsTheLastAndTheInfoScreenFollowsAtOnce) {
  Run(73);
  const int32_t intro = DSound::Sounds.Intro.value();
  for (int n = 1; n <= 72; ++n) ASSERT_EQ(At(n).screen, "entry") << "pass " << n;
  EXPECT_EQ(At(1).slots, (std::vector<int32_t>{intro}));
  for (int n = 2; n <= 73; ++n) EXPECT_TRUE(At(n).slots.empty()) << "pass " << n;
  // Pointer calls pile up from start-up and are not cleared between passes. The first shows the
  // pointer at start-up and the second hides it for the title; the info screen adds a third in
  // pass 73.
  EXPECT_EQ(At(1).pointerCalls, (std::vector<bool>{true, false}));
  EXPECT_EQ(At(72).pointerCalls, (std::vector<bool>{true, false}));

  EXPECT_TRUE(At(71).entryActive);
  EXPECT_FALSE(At(71).infoActive);
  // The last frame is drawn in full, then the screen is unloaded.
  EXPECT_EQ(At(72).draws.size(), 15u);
  // The flags are recorded as the pass ends. Here the info screen is already active but not
  // loaded, because its loading belongs to pass 73.
  EXPECT_FALSE(At(72).entryActive);
  EXPECT_FALSE(At(72).entryLoaded);
  EXPECT_TRUE(At(72).infoActive);
  EXPECT_FALSE(At(72).infoLoaded);

  EXPECT_EQ(At(73).screen, "info");
  EXPECT_EQ(Names(At(73)), (std::vector<std::string>{"background_info.bmp"}));
  EXPECT_EQ(At(73).pointerCalls, (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(EntryScreen::EntryBackground);
  EXPECT_FALSE(EntryScreen::TitleFrames[10]);
}

TEST_F(EntryRunTest, ClicksAndKeysDuringTheTitleChangeNothing) {
  Run(73);
  // A copy is needed because the second Run clears passes_.
  const std::vector<Pass> quiet = passes_;

  host.keys.fill(0x80);  // Escape, Space, Y, N and all the others held down
  Run(73, [&](int pass) {
    // Clicks that arrive before the title's last frame, on and off the buttons.
    if (pass <= 70) {
      host.QueueClick(640, 455);
      host.QueueClick(699, 505);
      host.QueueClick(95, 517);
    }
  });
  // A failed ASSERT inside Run only returns from Run, so the count is checked again before At
  // reads all 73 passes.
  ASSERT_EQ(Count(), 73);
  for (int n = 1; n <= 73; ++n) {
    SCOPED_TRACE("pass " + std::to_string(n));
    EXPECT_EQ(At(n).screen, quiet[static_cast<std::size_t>(n - 1)].screen);
    EXPECT_TRUE(SameDraws(At(n), quiet[static_cast<std::size_t>(n - 1)]));
    EXPECT_EQ(At(n).slots, quiet[static_cast<std::size_t>(n - 1)].slots);
    EXPECT_FALSE(At(n).buttonPressed);
  }
}

TEST_F(EntryRunTest, ReturningFromPlayReplaysTheTitleFromFrameOne) {
  int menuClickedAt = 0;
  Run(151, [&](int pass) {
    // The pass that has just ended is already recorded, so back() names the screen it showed.
    const std::string& screen = passes_.back().screen;
    if (pass == 73) host.QueueClick(640, 455);  // the start button
    if (screen == "game" && menuClickedAt == 0) {
      menuClickedAt = pass;
      host.QueueClick(699, 505);  // play's menu button
    }
  });
  int first = 0;  // the first pass of the second visit
  // The search starts at the menu click because the passes of the first visit are also called
  // "entry".
  for (int n = menuClickedAt; n <= Count() && first == 0; ++n) {
    if (At(n).screen == "entry") first = n;
  }
  ASSERT_GT(first, 0) << "the title screen did not come back";
  // The replay takes 72 passes and the info screen one more. With 151 passes run, the title has to
  // be back by pass 79 for At(first + 72) to exist.
  ASSERT_GE(Count(), first + 72);

  for (int frame = 1; frame <= 72; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const Pass& again = At(first + frame - 1);
    EXPECT_EQ(again.screen, "entry");
    EXPECT_TRUE(SameDraws(again, At(frame))) << "the replay differs from the first showing";
  }
  EXPECT_EQ(At(first).slots, (std::vector<int32_t>{DSound::Sounds.Intro.value()}));
  // The calls so far are shown at start-up, hidden by the title, shown by the info screen and
  // hidden by the title again; play adds none of its own.
  EXPECT_EQ(At(first).pointerCalls, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(At(first + 72).screen, "info");
  EXPECT_EQ(At(first + 72).pointerCalls, (std::vector<bool>{true, false, true, false, true}));
}

}  // namespace
