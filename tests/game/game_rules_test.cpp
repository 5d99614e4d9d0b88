/*
 * Plays the game on a headless host and checks its rules: the man's walk and strikes, the dog's
 * yaps, the flight and hits of rocks, the keys, and the end of a game. The play screen keeps its
 * state in globals such as ManX, Rocks and Counters, so a test starts from the fixture's fresh
 * InitGame, overwrites the few values it needs and then steps the game. Frame runs input, update
 * and drawing in that order, while a direct call of GameInput or UpdateGame isolates one step.
 * Case tables pin limits from both sides.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/play_fixture.h"
#include "media/dinput.h"
#include "support/untouched_game.h"

namespace {

using namespace GameScreen;
using DSound::Sounds;
using game_test::GameTest;

TEST_F(GameTest, WithNoKeyTheManWalksUpBitesSixTimesAndTheDogDiesAtUpdate56) {
  std::map<int, int> manX;
  std::map<int, std::vector<std::string>> heard;
  int lostAt = 0;
  for (int update = 1; update <= test_support::kUntouchedUpdates; ++update) {
    // Emptied before the frame so that the sounds found afterwards belong to this update alone.
    host.slotsPlayed.clear();
    Frame();
    // Only updates listed in the reference are sampled, so both maps hold the same keys and a
    // mismatch is a wrong position.
    if (test_support::UntouchedManX().count(update) != 0) manX[update] = ManX.value();
    // An entry appears only when something was played, so a sound in an update the reference
    // leaves silent fails too, as does a changed order within one update.
    for (const int32_t slot : host.slotsPlayed) heard[update].push_back(DSound::SoundName(slot));
    if (Lost && lostAt == 0) lostAt = update;
  }
  EXPECT_EQ(manX, test_support::UntouchedManX());
  EXPECT_EQ(heard, test_support::UntouchedSounds());
  EXPECT_EQ(lostAt, test_support::kUntouchedDogDiesAtUpdate);
  EXPECT_TRUE(DogDead);
  EXPECT_EQ(DogBites.value(), 6);
}

// A fresh game starts at frame 4. The cycle wraps from 6 to 0, and 16 updates end on frame 5,
// which the second half of the test builds on.
TEST_F(GameTest, TheStrikeCycleNeverShowsFrameSevenAndWaitsWhileTheManIsBack) {
  ManX = 280;
  std::vector<int> frames;
  for (int i = 0; i < 16; ++i) {
    UpdateGame();
    frames.push_back(ManFrame.value());
  }
  // The first update only counts; then a new frame every second update.
  EXPECT_EQ(frames, (std::vector<int>{4, 5, 5, 6, 6, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5}));

  ManX = 100;
  // Starting the count at zero makes the five updates below more than the two that an advance
  // takes, so an unchanged frame can only come from his position.
  Counters.ManAnimTick = 0;
  for (int i = 0; i < 5; ++i) UpdateGame();
  EXPECT_EQ(ManFrame.value(), 5) << "no strike while he is left of 250";
  ManX = 262;
  Counters.ManStepTick = 0;
  UpdateGame();
  EXPECT_EQ(ManFrame.value(), 6) << "the count kept running, so the first advance is at once";
}

// One update takes the count from 24 to the point where a yap starts and the count returns to
// zero. DogHurt silences the yap but does not stop the animation or the reset.
TEST_F(GameTest, ABittenDogYapsWithoutASound) {
  Counters.YapTick = 24;
  DogHurt = true;
  UpdateGame();
  EXPECT_TRUE(DogYapping);
  EXPECT_EQ(TimesPlayed(Sounds.DogYap), 0);
  EXPECT_EQ(Counters.YapTick.value(), 0);
}

struct RockCase {
  int32_t x, y;  // where the rock lands in this update
  bool hits;
};
void PrintTo(const RockCase& c, std::ostream* os) {
  *os << "rock at " << c.x << "," << c.y;
}

// A rock hits when its X is at most ManX + 181 and its Y is within the limits, both ends included.
// The test is made on the position after the move.
class HitLineTest : public GameTest, public ::testing::WithParamInterface<RockCase> {};

// With ManX 60 his hit line is at 241, for rocks from 125 to 453 high.
TEST_P(HitLineTest, RockLandingAt) {
  const RockCase c = GetParam();
  // Move the rock 90 to the left onto the tested spot, with no vertical change.
  Rocks[0] = {c.x + 90, c.y, 90, 1, true};
  UpdateGame();
  EXPECT_EQ(Rocks[0].X.value(), c.x);
  // An update lowers the upward speed by 1 before applying it, so the 1 set above becomes 0 and Y
  // stays put.
  EXPECT_EQ(Rocks[0].Y.value(), c.y);
  EXPECT_EQ(TimesPlayed(Sounds.ManHit), c.hits ? 1 : 0);
  // A hit pushes the man 80 to the left: 60 - 80 = -20.
  EXPECT_EQ(ManX.value(), c.hits ? -20 : 60);
  EXPECT_EQ(ManHurt, c.hits);
  if (c.hits) {
    EXPECT_FALSE(Rocks[0].Active);
  }
}

// The cases sit on both sides of each limit: 241 against 242 across, 125 against 124 at the top,
// and 453 against 454 at the bottom.
INSTANTIATE_TEST_SUITE_P(
    GameLine, HitLineTest,
    ::testing::Values(RockCase{241, 300, true}, RockCase{242, 300, false},
                      RockCase{100, 124, false}, RockCase{100, 454, false},
                      RockCase{100, 125, true}, RockCase{100, 453, true},
                      // Removed at the left edge in this very move, it still hits.
                      RockCase{25, 300, true}, RockCase{-60, 300, true}));

// The order within an update matters here: the win test comes first, then the rocks in slot order,
// each seeing the ManX left by the one before. The first rock hits at 241 and moves him to -20, so
// the line drops to -20 + 181 = 161 and the second rock, at 200, passes.
TEST_F(GameTest, LaterRocksInThePassTestAgainstTheManAlreadyPushedBack) {
  Rocks.Redim(2);
  Rocks[0] = {241, 300, 0, 1, true};
  Rocks[1] = {200, 300, 0, 1, true};
  UpdateGame();
  EXPECT_EQ(ManX.value(), -20);
  EXPECT_FALSE(Rocks[0].Active);
  EXPECT_TRUE(Rocks[1].Active) << "the line moved to 161";
  EXPECT_FALSE(Won) << "the win test ran before the rocks";
  // The win test now sees the -20 left by the previous update.
  UpdateGame();
  EXPECT_TRUE(Won);
}

// The downward speed grows from 4 to 5 before it is applied, so Y goes from 570 to exactly 575,
// which already counts as out.
TEST_F(GameTest, AFallingRockLeavesWhenItReachesY575) {
  Rocks[0] = {400, 570, 0, -4, true};
  UpdateGame();
  EXPECT_EQ(Rocks[0].Y.value(), 575);
  EXPECT_FALSE(Rocks[0].Active);
  EXPECT_EQ(ManX.value(), 60);
}

struct PathCase {
  int aim;
  int power;
  std::vector<std::pair<int, int>> positions;  // after updates 1, 2, ...
};
void PrintTo(const PathCase& c, std::ostream* os) {
  *os << "aim " << c.aim << " power " << c.power;
}

class RockPathTest : public GameTest, public ::testing::WithParamInterface<PathCase> {};

// ShootRock places the rock without moving it, so the first listed position is the one after the
// first update. It also spends the power, which must be zero before the next hold.
TEST_P(RockPathTest, FromTheAimsStartPoint) {
  const PathCase c = GetParam();
  AimLevel = c.aim;
  ShotPower = c.power;
  ShootRock();
  EXPECT_EQ(ShotPower.value(), 0);
  for (std::size_t i = 0; i < c.positions.size(); ++i) {
    UpdateGame();
    EXPECT_EQ(std::make_pair(int{Rocks[0].X.value()}, int{Rocks[0].Y.value()}), c.positions[i])
        << "after update " << i + 1;
  }
}

// Power sets only the sideways speed, 5 per unit: 10 gives steps of 50 and 1 gives steps of 5. Aim
// sets the start height and the upward speed. At aim 1 the rises are 4, 3, 2, 1, 0 from y 300,
// then it falls by 1; at aim 2 they start with 9 from y 280. The lists run just past the top of
// the arc, where two equal heights follow each other.
INSTANTIATE_TEST_SUITE_P(
    GameAims, RockPathTest,
    ::testing::Values(
        PathCase{0, 10, {{550, 316}, {500, 318}, {450, 321}}},
        PathCase{1, 1, {{595, 296}, {590, 293}, {585, 291}, {580, 290}, {575, 290}, {570, 291}}},
        PathCase{2,
                 1,
                 {{600, 271},
                  {595, 263},
                  {590, 256},
                  {585, 250},
                  {580, 245},
                  {575, 241},
                  {570, 238},
                  {565, 236},
                  {560, 235},
                  {555, 235},
                  {550, 236}}}));

TEST_F(GameTest, ShootingReusesTheLowestFreeSlotOrAppendsOne) {
  ShootRock();
  ShootRock();
  ShootRock();
  EXPECT_EQ(Rocks.Length(), 3);
  RemoveRock(1);
  // Marks the freed slot, so that the 600 found after the next shot proves the slot was filled
  // anew.
  Rocks[1].X = 123;
  EXPECT_EQ(Rocks[1].X.value(), 123) << "removing only clears Active";
  ShootRock();
  EXPECT_EQ(Rocks.Length(), 3);
  EXPECT_TRUE(Rocks[1].Active);
  EXPECT_EQ(Rocks[1].X.value(), 600);
  ShootRock();
  EXPECT_EQ(Rocks.Length(), 4);
  for (const auto& rock : Rocks) EXPECT_TRUE(rock.Active);
  EXPECT_EQ(TimesPlayed(Sounds.BoyShoot), 5);
  // Frees the first and the last slot, since an array that trimmed its tail would show it here.
  RemoveRock(0);
  RemoveRock(3);
  for (int i = 0; i < 3; ++i) UpdateGame();
  EXPECT_EQ(Rocks.Length(), 4) << "the array never shrinks during a game";
}

struct HoldCase {
  int framesHeld;
  int speedX;
};
void PrintTo(const HoldCase& c, std::ostream* os) {
  *os << "held " << c.framesHeld << " frames";
}

class ShootKeyTest : public GameTest, public ::testing::WithParamInterface<HoldCase> {};

// Holding the key adds one unit of power a frame, and the release fires. Three frames give 3 * 5 =
// 15, and because UpdateGame follows GameInput in the same frame the rock is then at 600 - 15 =
// 585.
TEST_P(ShootKeyTest, TheRockLeavesInTheFirstFrameTheKeyIsUp) {
  const HoldCase c = GetParam();
  PressKey(DInput::DIK_SPACE);
  for (int i = 0; i < c.framesHeld; ++i) Frame();
  EXPECT_EQ(ShotPower.value(), c.framesHeld);
  EXPECT_FALSE(Rocks[0].Active);
  ReleaseKey(DInput::DIK_SPACE);
  Frame();
  EXPECT_TRUE(Rocks[0].Active);
  EXPECT_EQ(Rocks[0].SpeedX.value(), c.speedX);
  EXPECT_EQ(Rocks[0].X.value(), 600 - c.speedX) << "it moved once in its own frame";
  EXPECT_EQ(ShotPower.value(), 0);
  EXPECT_EQ(TimesPlayed(Sounds.BoyShoot), 1);
  // A second frame with the key up must not fire again.
  Frame();
  EXPECT_EQ(TimesPlayed(Sounds.BoyShoot), 1);
}

INSTANTIATE_TEST_SUITE_P(GameHolds, ShootKeyTest,
                         ::testing::Values(HoldCase{1, 5}, HoldCase{3, 15}, HoldCase{10, 50}));

TEST_F(GameTest, EachPressOfUpOrDownMovesTheAimOneLevelWithinZeroToTwo) {
  using DInput::DIK_DOWN;
  using DInput::DIK_UP;
  struct Step {
    std::vector<int> down;  // keys down in this frame
    int aim;
  };
  // A key counts only when it was up in the frame before, and UP and DOWN are tracked separately.
  // In the row with both keys after a held DOWN, only UP is new, so the aim goes from 0 to 1. In
  // the last row both are new and cancel out, leaving 1.
  const std::vector<Step> steps = {
      {{DIK_UP}, 1},   {{DIK_UP}, 1},   {{DIK_UP}, 1},
      {{}, 1},         {{DIK_UP}, 2},   {{}, 2},
      {{DIK_UP}, 2},   {{}, 2},         {{DIK_DOWN}, 1},
      {{DIK_DOWN}, 1}, {{}, 1},         {{DIK_DOWN}, 0},
      {{}, 0},         {{DIK_DOWN}, 0}, {{DIK_UP, DIK_DOWN}, 1},
      {{DIK_UP}, 1},   {{}, 1},         {{DIK_UP, DIK_DOWN}, 1},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Clears the keyboard so that a frame sees just the keys of its own row.
    host.keys = {};
    for (const int key : steps[i].down) PressKey(key);
    GameInput();
    EXPECT_EQ(AimLevel.value(), steps[i].aim) << "frame " << i + 1;
  }
}

// SpaceHeld outlives the restart while the power does not. In the frame that handles Y, the rest
// of the keys are read as well, the old hold looks like a release, and a rock leaves with power 0.
TEST_F(GameTest, AShootKeyHeldWhenTheGameEndedLaunchesASpeedlessRockInTheNewGame) {
  PressKey(DInput::DIK_SPACE);
  Frame();
  Lost = true;
  Frame();
  ReleaseKey(DInput::DIK_SPACE);
  Frame();
  EXPECT_TRUE(Counters.SpaceHeld) << "the release is not seen while the game is over";
  EXPECT_FALSE(Rocks[0].Active);

  PressKey(DInput::DIK_Y);
  Frame();
  EXPECT_FALSE(Lost);
  EXPECT_TRUE(GameActive);
  ASSERT_TRUE(Rocks[0].Active);
  EXPECT_EQ(Rocks[0].SpeedX.value(), 0);
  EXPECT_EQ(TimesPlayed(Sounds.BoyShoot), 1);
  ReleaseKey(DInput::DIK_Y);
  // It falls straight down from (600, 315): 1, 2, 3, ... pixels an update.
  for (int update = 1; update < 23; ++update) {
    // The check comes before Frame because the restart frame has already moved the rock once, to
    // 316.
    EXPECT_EQ(Rocks[0].X.value(), 600);
    EXPECT_EQ(Rocks[0].Y.value(), 315 + update * (update + 1) / 2);
    Frame();
  }
  // The 23rd update adds up to 23 * 24 / 2 = 276, so 315 + 276 = 591 is past 575. After the 22nd
  // it was still in play at 568.
  EXPECT_EQ(Rocks[0].Y.value(), 591);
  EXPECT_FALSE(Rocks[0].Active);
}

struct EndKeyCase {
  const char* name;
  bool won, lost;
  std::vector<int> keys;
  bool exits;
  bool restarts;
};
void PrintTo(const EndKeyCase& c, std::ostream* os) {
  *os << c.name;
}

class EndKeyTest : public GameTest, public ::testing::WithParamInterface<EndKeyCase> {};

// ManX 150 serves as a marker: only a restart brings it back to 60. An exit leaves by an
// exception, so those cases check the clean-up and return early.
TEST_P(EndKeyTest, Keys) {
  const EndKeyCase c = GetParam();
  Won = c.won;
  Lost = c.lost;
  ManX = 150;
  for (const int key : c.keys) PressKey(key);
  if (c.exits) {
    EXPECT_EQ(StatusOfEnding([] { GameInput(); }), 0);
    EXPECT_FALSE(GameActive) << "the way out unloaded the play screen";
    EXPECT_FALSE(host.displayOpen);
    return;
  }
  GameInput();
  EXPECT_EQ(ManX.value(), c.restarts ? 60 : 150);
  EXPECT_EQ(Won, c.won && !c.restarts);
  EXPECT_EQ(Lost, c.lost && !c.restarts);
  EXPECT_TRUE(GameActive);
}

// Escape is handled ahead of Y, and Y ahead of N. With Y and N together the restart comes first,
// and N then means nothing because the new game is not over. The names become test names, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    GameAtTheEnd, EndKeyTest,
    ::testing::Values(
        EndKeyCase{"EscapeWhilePlaying", false, false, {DInput::DIK_ESCAPE}, true, false},
        EndKeyCase{
            "EscapeWithYAfterALoss", false, true, {DInput::DIK_ESCAPE, DInput::DIK_Y}, true, false},
        EndKeyCase{"YAfterAWin", true, false, {DInput::DIK_Y}, false, true},
        EndKeyCase{"YAfterALoss", false, true, {DInput::DIK_Y}, false, true},
        EndKeyCase{"NAfterAWin", true, false, {DInput::DIK_N}, true, false},
        EndKeyCase{"YAndNAfterALossRestartsThenPlays",
                   false,
                   true,
                   {DInput::DIK_Y, DInput::DIK_N},
                   false,
                   true},
        EndKeyCase{"YWhilePlaying", false, false, {DInput::DIK_Y}, false, false},
        EndKeyCase{"NWhilePlaying", false, false, {DInput::DIK_N}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, WhilePausedOnlyEscapeAndF1AreReadAndNothingMoves) {
  Paused = true;
  Buttons.PausePressed = true;
  Rocks[0] = {400, 300, 10, 0, true};
  PressKey(DInput::DIK_UP);
  PressKey(DInput::DIK_SPACE);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(AimLevel.value(), 0);
  EXPECT_EQ(ShotPower.value(), 0);
  EXPECT_EQ(ManX.value(), 60);
  EXPECT_EQ(Rocks[0].X.value(), 400);
  EXPECT_TRUE(Paused);

  // UP and SPACE are still down from before. The pause did not record them as held, so UP counts
  // as a new press once play resumes.
  PressKey(DInput::DIK_F1);
  GameInput();
  EXPECT_FALSE(Paused);
  EXPECT_FALSE(Buttons.PausePressed);
  EXPECT_EQ(AimLevel.value(), 1) << "the rest of the frame's keys are read at once";
  EXPECT_EQ(ShotPower.value(), 1);
}

TEST_F(GameTest, OnceTheGameIsOverNothingMovesAnyMore) {
  ManX = 0;
  // The rock moves to 180, inside the line at 0 + 181, so it hits in the same update that finds
  // the man at 0 and declares the win.
  Rocks[0] = {190, 300, 10, 1, true};
  UpdateGame();
  EXPECT_TRUE(Won);
  EXPECT_EQ(ManX.value(), -80) << "the rocks still fly in the update that wins";
  EXPECT_EQ(TimesPlayed(Sounds.ManHit), 1);
  Rocks[0] = {190, 300, 10, 1, true};
  // A copy, so that the later updates cannot change what they are compared with.
  const GameCounters before = Counters;
  for (int i = 0; i < 3; ++i) UpdateGame();
  EXPECT_EQ(Rocks[0].X.value(), 190);
  EXPECT_TRUE(Rocks[0].Active);
  EXPECT_EQ(ManX.value(), -80);
  EXPECT_EQ(Counters.YapTick.value(), before.YapTick.value());
  EXPECT_EQ(Counters.ManStepTick.value(), before.ManStepTick.value());
}

// Counters that would leave the 16-bit range on long play stop at their top instead.
TEST_F(GameTest, ShotPowerStopsAt6553SoTheLongestThrowStillFits) {
  // Three more held frames would reach 6555. The cap matters because 6553 * 5 = 32765 fits in 16
  // bits, whereas 6554 * 5 = 32770 does not.
  ShotPower = 6552;
  Counters.SpaceHeld = true;
  PressKey(DInput::DIK_SPACE);
  for (int i = 0; i < 3; ++i) GameInput();
  EXPECT_EQ(ShotPower.value(), 6553);
  ReleaseKey(DInput::DIK_SPACE);
  GameInput();
  EXPECT_EQ(Rocks[0].SpeedX.value(), 32765);
}

TEST_F(GameTest, ManAnimTickStopsAt32767WhileTheManStaysBack) {
  // Three counts from here would pass 32767, the top of the 16-bit range, were the count not held
  // there.
  Counters.ManAnimTick = 32766;
  ManX = 20;  // walking back from far off
  for (int i = 0; i < 3; ++i) UpdateGame();
  EXPECT_EQ(Counters.ManAnimTick.value(), 32767);
  ManX = 262;
  Counters.ManStepTick = 0;
  // A count resting at its top still triggers the next advance, which sets it back to zero.
  UpdateGame();
  EXPECT_EQ(Counters.ManAnimTick.value(), 0);
  EXPECT_EQ(ManFrame.value(), 5);
}

}  // namespace
