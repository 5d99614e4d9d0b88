// The shovels' flight: where each one comes to rest, and the single-step rule at
// the edges where a looser comparison or a dropped .5 would show.
#include <gtest/gtest.h>

#include "screens/entry/entry_screen.h"
#include "support/headless_game.h"

namespace {

using namespace EntryScreen;

class EntryShovelTest : public test_support::HeadlessGame {
 protected:
  void SetUp() override {
    HeadlessGame::SetUp();
    StartMedia();
    InitEntry();
  }
};

// A resting position is the picture's top left corner, and `steps` counts the frames on which the
// shovel moves before it gets there.
struct Rest {
  int x, y, steps;
};

// Shovels 0, 3, 6 and 9 stop with their centres exactly 220 from (400, 300).
constexpr Rest kRests[12] = {
    {350, -70, 33}, {424, -20, 38}, {410, 37, 48}, {470, 250, 43}, {410, 326, 48}, {424, 310, 38},
    {350, 370, 33}, {139, 310, 38}, {90, 329, 49}, {30, 250, 43},  {80, 37, 48},   {139, -20, 38},
};

TEST_F(EntryShovelTest, EachShovelMovesOnConsecutiveFramesFromFrameOneThenRests) {
  int moves[12] = {};
  int lastMove[12] = {};
  for (int frame = 1; frame <= 72; ++frame) {
    // UpdateEntry changes the positions in place, so they are copied before each frame to tell
    // which shovels moved.
    int32_t before[12][2];
    for (int i = 0; i < 12; ++i)
      before[i][0] = ShovelX[i].value(), before[i][1] = ShovelY[i].value();
    UpdateEntry();
    for (int i = 0; i < 12; ++i) {
      if (ShovelX[i].value() != before[i][0] || ShovelY[i].value() != before[i][1]) {
        ++moves[i];
        lastMove[i] = frame;
      }
    }
  }
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE("shovel " + std::to_string(i));
    EXPECT_EQ(ShovelX[i].value(), kRests[i].x);
    EXPECT_EQ(ShovelY[i].value(), kRests[i].y);
    // Both counts together prove an unbroken flight: 33 moves with the last on frame 33 leave no
    // frame among the first 33 without one.
    EXPECT_EQ(moves[i], kRests[i].steps);
    EXPECT_EQ(lastMove[i], kRests[i].steps) << "a shovel never pauses and starts again";
  }
}

struct Step {
  int shovel, x, y, afterX, afterY;
  const char* why;
};

// Shovel 0 is 100 x 300, 1 is 237 x 310, 2 is 310 x 237, 3 is 300 x 100.
constexpr Step kSteps[] = {
    {3, 400, 420, 400, 410, "centre x exactly 550 stays"},
    {3, 100, 420, 100, 410, "centre x exactly 250 stays"},
    {3, 430, 400, 420, 400, "centre y exactly 450 stays"},
    {3, 430, 100, 420, 100, "centre y exactly 150 stays"},
    {1, 432, 315, 422, 305, "centre x 550.5 moves left"},
    {1, 431, 315, 431, 305, "centre x 549.5 stays"},
    {1, 131, 315, 141, 305, "centre x 249.5 moves right"},
    {2, 425, 332, 415, 322, "centre y 450.5 moves up"},
    {0, 482, 326, 482, 326, "centre (532, 476), exactly 220 away, has arrived"},
    {0, 482, 327, 482, 317, "centre (532, 477), just beyond 220, moves up"},
};

// A centre strictly beyond 220 from (400, 300) moves 10 on each axis that lies outside 250 to 550
// across or 150 to 450 down. Shovel 1 at (432, 315) has its centre at 432 + 118.5 = 550.5 and 315
// + 155 = 470, so both axes move. Shovel 0 at (482, 326) is off by 132 and 176, and 132² + 176² =
// 48400 = 220², so it stays.
TEST_F(EntryShovelTest, OneStepComparesTheExactCentreStrictly) {
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.why);
    // Both coordinates are set for each case, so nothing a previous step moved carries over into
    // the shovel under test.
    ShovelX[s.shovel] = s.x;
    ShovelY[s.shovel] = s.y;
    UpdateEntry();
    EXPECT_EQ(ShovelX[s.shovel].value(), s.afterX);
    EXPECT_EQ(ShovelY[s.shovel].value(), s.afterY);
  }
}

}  // namespace
