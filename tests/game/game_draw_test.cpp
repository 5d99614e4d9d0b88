/*
 * Tests what the play screen draws and how its buttons act, mostly by setting the game's state
 * directly and calling DrawGame. The host records every draw in order, so the tests can check
 * picture, place, clipping and which picture lies over which. A click only marks a button as
 * pressed; the next drawing acts on it. Drawing also moves the hit flashes and end sequences on,
 * so each DrawGame call counts as one tick for them. Draws add up until ClearDraws, which is why
 * tests that follow several frames clear them before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/play_fixture.h"
#include "media/dinput.h"
#include "screens/layout.h"

namespace {

using namespace GameScreen;
using DSound::Sounds;
using game_test::GameTest;
using platform::Rect;

// Layout areas hold a corner and a size, while draws are recorded as edges. The right and bottom
// edges lie one past the last pixel.
constexpr Rect AsRect(const Layout::Area& b) {
  return {b.left, b.top, b.right(), b.bottom()};
}
// Where the man is drawn with his left edge at `x`, cut at the screen's edges.
constexpr Rect ManArea(int32_t x, int32_t width = Layout::kManWidth,
                       int32_t height = Layout::kManHeight) {
  // Only the sides are cut, as the man moves sideways and his top is fixed. At x -10 the left edge
  // becomes 0 while the right edge stays at width - 10.
  return {std::max(x, 0), Layout::kManTop, std::min(x + width, Layout::kScreen.width),
          Layout::kManTop + height};
}

constexpr Rect kBoyArea = AsRect(Layout::kBoy);
constexpr Rect kDogArea = AsRect(Layout::kDog);
constexpr Rect kManArea = ManArea(60);  // at ManX 60, where a game starts
// The end sequences' boy is cut at the right edge.
constexpr Rect kEndBoyArea{Layout::kEndBoy.left, Layout::kEndBoy.top, Layout::kScreen.width,
                           Layout::kEndBoy.bottom()};

class GameDrawTest : public GameTest {
 protected:
  // The picture drawn into `area` since the last ClearDraws, or "" when none was.
  std::string DrawnAt(const Rect& area) const {
    // A later draw into the same area replaces an earlier one, so the result is the picture on
    // top. The area has to match exactly after clipping, and fast draws such as the background are
    // left out.
    std::string found;
    for (const auto& d : host.draws) {
      if (!d.fast && d.destination == area) found = d.picture;
    }
    return found;
  }
  // Gives the position of the first draw of the picture. A picture that was not drawn gives -1 and
  // so counts as before every drawn one.
  int IndexOf(const std::string& picture) const {
    const auto names = DrawnPictures();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == picture) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(GameDrawTest, APlainFrameDrawsBackgroundBoyDogManAndTheActiveRocks) {
  // Rocks[1] is left inactive between two active ones: six draws mean that it is skipped and that
  // the loop goes on to Rocks[2].
  Rocks.Redim(3);
  Rocks[0] = {300, 200, 0, 0, true};
  Rocks[2] = {795, 595, 0, 0, true};
  DrawGame();
  ASSERT_EQ(host.draws.size(), 6u);
  const auto& d = host.draws;
  EXPECT_EQ(d[0].picture, "background_game.bmp");
  EXPECT_TRUE(d[0].fast);
  EXPECT_EQ(d[0].destination, (Rect{0, 0, 800, 600}));
  EXPECT_EQ(d[0].source, (Rect{0, 0, 800, 600}));
  EXPECT_EQ(d[1].picture, "boyaim1.bmp");
  EXPECT_EQ(d[1].destination, kBoyArea);
  EXPECT_EQ(d[1].source, (Rect{0, 0, Layout::kBoy.width, Layout::kBoy.height}));
  EXPECT_EQ(d[2].picture, "dog1.bmp");
  EXPECT_EQ(d[2].destination, kDogArea);
  EXPECT_EQ(d[2].source, (Rect{0, 0, Layout::kDog.width, Layout::kDog.height}));
  EXPECT_EQ(d[3].picture, "man5.bmp") << "he strikes only from x 250 on";
  EXPECT_EQ(d[3].destination, kManArea);
  EXPECT_EQ(d[3].source, (Rect{0, 0, Layout::kManWidth, Layout::kManHeight}));
  for (std::size_t i = 1; i < d.size(); ++i) EXPECT_FALSE(d[i].fast);
  EXPECT_EQ(d[4].picture, "rock.bmp");
  EXPECT_EQ(d[4].destination, (Rect{300, 200, 310, 210}));
  // The rock is 10 by 10, so at (795, 595) only its top left 5 by 5 pixels are on the screen.
  EXPECT_EQ(d[5].destination, (Rect{795, 595, 800, 600}));
  EXPECT_EQ(d[5].source, (Rect{0, 0, 5, 5}));

  ClearDraws();
  // Every picture choice moves to another value at once. At x 280 the man is past 250, and frame
  // 2, counted from 0, is man3.bmp.
  ManX = 280;
  ManFrame = 2;
  AimLevel = 2;
  DogFrame = 1;
  DrawGame();
  EXPECT_EQ(DrawnAt(kBoyArea), "boyaim5.bmp");
  EXPECT_EQ(DrawnAt(kDogArea), "dog2.bmp");
  EXPECT_EQ(DrawnAt(ManArea(280)), "man3.bmp");
  ClearDraws();
  // DogFrame is still 1 here, so this also shows that yapping takes the place of the idle picture.
  DogYapping = true;
  DrawGame();
  EXPECT_EQ(DrawnAt(kDogArea), "dogyap.bmp");
}

struct FlashCase {
  const char* name;
  // A function and not a set of values, because the cases are built before the fixture has set up
  // a game; the test calls it once that is done.
  std::function<void()> start;
  Rect area;
  std::vector<std::string> frames;  // picture in the area, frame by frame
};
void PrintTo(const FlashCase& c, std::ostream* os) {
  *os << c.name;
}

class FlashTest : public GameDrawTest, public ::testing::WithParamInterface<FlashCase> {};

// A throw or a hit shows its picture for three frames, then the usual picture is back
// at once: the man too shows in every frame.
TEST_P(FlashTest, ThreeFramesThenBack) {
  GetParam().start();
  // The pictures are gathered first and compared in one go, so a failure shows the whole sequence
  // and not just the first wrong frame.
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < GetParam().frames.size(); ++i) {
    ClearDraws();
    DrawGame();
    seen.push_back(DrawnAt(GetParam().area));
  }
  EXPECT_EQ(seen, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    GamePictures, FlashTest,
    ::testing::Values(FlashCase{"BoyThrowing",
                                [] {
                                  // Aim level 1 picks the middle pair, boyfire3 while throwing and
                                  // boyaim3 afterwards, so a flash that ignored the aim would
                                  // show.
                                  AimLevel = 1;
                                  ShootRock();
                                },
                                kBoyArea,
                                {"boyfire3.bmp", "boyfire3.bmp", "boyfire3.bmp", "boyaim3.bmp",
                                 "boyaim3.bmp"}},
                      FlashCase{"DogBitten",
                                [] {
                                  // The hurt state is set directly with its ticks at 0, as if the
                                  // bite had just landed, so the first drawing is the first of the
                                  // three frames.
                                  DogHurt = true;
                                  DogHurtTicks = 0;
                                },
                                kDogArea,
                                {"doghit.bmp", "doghit.bmp", "doghit.bmp", "dog1.bmp", "dog1.bmp"}},
                      FlashCase{"ManHit",
                                [] {
                                  ManHurt = true;
                                  ManHurtTicks = 0;
                                },
                                kManArea,
                                {"manhit.bmp", "manhit.bmp", "manhit.bmp", "man5.bmp", "man5.bmp"}},
                      FlashCase{"ManHitAtTheDog",
                                [] {
                                  // Past x 250 the man strikes, and the flash has to hide that
                                  // picture too. When it ends, frame 3 comes back as man4.bmp.
                                  ManX = 280;
                                  ManFrame = 3;
                                  ManHurt = true;
                                  ManHurtTicks = 0;
                                },
                                ManArea(280),
                                {"manhit.bmp", "manhit.bmp", "manhit.bmp", "man4.bmp"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
  int32_t x, y;
  bool exit, menu, pause;
};
void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << "click at " << c.x << "," << c.y;
}

class ClickTest : public GameTest, public ::testing::WithParamInterface<ClickCase> {};

// The circles are open: a point exactly one radius from the centre presses nothing, and one pixel
// nearer does. The diagonal case tells a circle from a smaller box or diamond. Where the menu and
// pause circles overlap, one click presses both, so the buttons are tested one by one and not as
// alternatives.
TEST_P(ClickTest, PressesTheButtonsWhoseCircleHoldsThePointer) {
  const ClickCase c = GetParam();
  host.pointer = {c.x, c.y};
  GameClick();
  EXPECT_EQ(Buttons.ExitPressed, c.exit);
  EXPECT_EQ(Buttons.MenuPressed, c.menu);
  EXPECT_EQ(Buttons.PausePressed, c.pause);
  EXPECT_EQ(TimesPlayed(Sounds.Click), c.pause ? 1 : 0) << "only pause sounds at the click";
  // GameClick only sets PausePressed. Paused itself changes when DrawGame handles the press.
  EXPECT_FALSE(Paused) << "the press acts in the next drawing";
}

constexpr Layout::Circle kExit = Layout::kExitButton;
constexpr Layout::Circle kMenu = Layout::kMenuButton;
constexpr Layout::Circle kPause = Layout::kPauseButton;

// Just inside and exactly on each circle; the menu and pause circles overlap.
INSTANTIATE_TEST_SUITE_P(
    GameCircles, ClickTest,
    ::testing::Values(ClickCase{kExit.x + kExit.radius - 1, kExit.y, true, false, false},
                      ClickCase{kExit.x + kExit.radius, kExit.y, false, false, false},
                      ClickCase{kExit.x, kExit.y + kExit.radius, false, false, false},
                      ClickCase{kExit.x - 14, kExit.y - 14, true, false, false},
                      ClickCase{kMenu.x, kMenu.y - kMenu.radius + 1, false, true, false},
                      ClickCase{kMenu.x, kMenu.y - kMenu.radius, false, false, false},
                      ClickCase{kPause.x, kPause.y + kPause.radius - 1, false, false, true},
                      ClickCase{kPause.x, kPause.y + kPause.radius, false, false, false},
                      ClickCase{(kMenu.x + kPause.x) / 2, (kMenu.y + kPause.y) / 2, false, true,
                                true},
                      ClickCase{400, 300, false, false, false}));

TEST_F(GameTest, ClicksWhilePausedWonOrLostDoNothing) {
  for (bool* state : {&Paused, &Won, &Lost}) {
    // A new game clears the state set in the previous round, so each of the three is tested alone.
    InitGame();
    *state = true;
    // Cleared after InitGame so that only sounds made by the clicks count.
    host.slotsPlayed.clear();
    for (const Layout::Circle& at : {kExit, kMenu, kPause}) {
      // The centre of each button is certain to be a hit, so only the state can be what blocks it.
      host.pointer = {at.x, at.y};
      GameClick();
    }
    EXPECT_FALSE(Buttons.ExitPressed || Buttons.MenuPressed || Buttons.PausePressed);
    EXPECT_TRUE(host.slotsPlayed.empty());
  }
}

TEST_F(GameDrawTest, MenuAndPauseTogetherLeaveForTheTitleWithThePauseShownInTheLastFrame) {
  Buttons.MenuPressed = true;
  Buttons.PausePressed = true;
  Rocks[0] = {300, 300, 0, 0, true};
  DrawGame();
  EXPECT_FALSE(GameActive);
  EXPECT_TRUE(EntryScreen::EntryActive);
  EXPECT_TRUE(Paused);
  // One click sound in this drawing, even though two buttons are pressed.
  EXPECT_EQ(TimesPlayed(Sounds.Click), 1);
  EXPECT_EQ(DrawnPictures(),
            (std::vector<std::string>{"background_game.bmp", "boyaim1.bmp", "dog1.bmp", "man5.bmp",
                                      "depress_button3.bmp", "depress_button4.bmp", "pause.bmp",
                                      "rock.bmp"}));
  // Draws 4 and 5 are the menu and pause overlays, each in its own area, and draw 6 is the pause
  // picture over the full screen.
  for (std::size_t i = 4; i < 7; ++i) {
    const bool full = host.draws[i].picture == "pause.bmp";
    EXPECT_EQ(host.draws[i].destination,
              full ? AsRect(Layout::kScreen)
                   : AsRect(i == 4 ? Layout::kMenuOverlay : Layout::kPauseOverlay));
  }
  ClearDraws();
  // The press is still set, so drawing again shows the overlay again. Code that expects a press to
  // last one frame would be wrong here.
  DrawGame();
  EXPECT_TRUE(Drew("depress_button3.bmp")) << "no drawing step clears a press";
}

TEST_F(GameDrawTest, TheExitButtonShowsPressedInOneMoreFlippedFrameThenTheProgramEnds) {
  Buttons.ExitPressed = true;
  // The menu is pressed as well, to show that its step is never reached once the exit button has
  // ended the program.
  Buttons.MenuPressed = true;
  host.clock = 5000;  // the frame time is long up: the flip does not wait
  // Counts from before the call, since setting up the game may already have presented and pumped.
  const int presents = host.presents;
  const int pumps = host.pumps;
  EXPECT_EQ(StatusOfEnding([] { DrawGame(); }), 0);
  EXPECT_EQ(host.presents, presents + 1);
  EXPECT_EQ(host.pumps, pumps + 1) << "the one extra pump before the way out";
  EXPECT_EQ(host.draws.back().picture, "depress_button2.bmp");
  EXPECT_EQ(host.draws.back().destination, AsRect(Layout::kExitOverlay));
  // `shown` holds what was really presented. The overlay at the button and the background in the
  // middle prove that the frame was flipped before the end and not just drawn.
  EXPECT_EQ(host.shown.At(kExit.x, kExit.y), test_support::FixtureIndex("depress_button2.bmp"));
  EXPECT_EQ(host.shown.At(400, 300), test_support::FixtureIndex("background_game.bmp"));
  EXPECT_EQ(TimesPlayed(Sounds.Click), 1);
  EXPECT_FALSE(Drew("depress_button3.bmp")) << "nothing after the exit button runs";
  EXPECT_FALSE(GameActive);
  EXPECT_FALSE(host.displayOpen);
}

TEST_F(GameDrawTest, APauseTakingEffectInTheWinningFrameStaysOnUnderTheEndSequence) {
  Buttons.PausePressed = true;
  // With his left edge at 0 the man has lost, so this one frame both takes the pause and wins the
  // game.
  ManX = 0;
  Frame();
  ASSERT_TRUE(Won);
  EXPECT_TRUE(Paused);
  // F1 is pressed before the end sequence frames, and Paused has to stay true through all of them.
  PressKey(DInput::DIK_F1);
  // The panel comes up at tick 21, so 22 more frames are enough to reach it.
  for (int i = 0; i < 22; ++i) {
    ClearDraws();
    Frame();
    EXPECT_TRUE(Paused);
    const int pause = IndexOf("pause.bmp");
    // Fails as well when pause.bmp is missing, because its index is then -1 and can't be greater
    // than the overlay's.
    ASSERT_GT(pause, IndexOf("depress_button4.bmp"));
    // Every picture of the win sequence comes after it, so over it.
    const auto names = DrawnPictures();
    for (std::size_t n = 0; n < names.size(); ++n) {
      // rfind with position 0 matches only at the start of the name, so this asks whether it
      // begins with the prefix.
      const bool ending = names[n].rfind("boyhappy", 0) == 0 || names[n].rfind("manfall", 0) == 0 ||
                          names[n] == "youwin.bmp";
      if (ending) {
        EXPECT_GT(static_cast<int>(n), pause) << names[n];
      }
    }
  }
  // The draws are cleared at the top of each round, so this looks at the last frame alone.
  EXPECT_TRUE(Drew("youwin.bmp"));
}

// What has to be on the screen at one tick. The tables list only ticks around a change, and the
// ticks must rise from row to row.
struct EndTick {
  int tick;
  std::string man;  // the man's end picture
  std::string boy;  // the boy's end picture
  bool panel;
};

struct EndCase {
  const char* name;
  std::function<void()> end;  // ends the game
  // A reference to the game's own counter, so it reads the current value at each tick although the
  // case is built before any game runs.
  const Int16& ticks;
  Rect manArea;
  // The first column of the picture that can still be seen, which is also the left edge of the
  // clipped source.
  int32_t manCutLeft;  // columns of the man's picture left of the screen
  bool manOverBoy;
  std::string man;  // what the man's end pictures are called
  std::string dog;  // the dog's picture, "" when none is drawn
  std::string panel;
  std::vector<EndTick> table;
};
void PrintTo(const EndCase& c, std::ostream* os) {
  *os << c.name;
}

class EndSequenceTest : public GameDrawTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndSequenceTest, RunsItsPicturesByTheTick) {
  const EndCase& c = GetParam();
  c.end();
  // Points at the next row to check and moves on only when the loop's tick reaches that row.
  std::size_t next = 0;
  for (int tick = 1; tick <= 30; ++tick) {
    ClearDraws();
    DrawGame();
    EXPECT_EQ(c.ticks.value(), tick);
    std::vector<std::string> dogs;
    for (const auto& name : DrawnPictures()) {
      if (name.rfind("dog", 0) == 0) dogs.push_back(name);
      EXPECT_EQ(name.rfind("boyaim", 0), std::string::npos) << name;
      // Any picture of the man has to belong to the end sequence: a leftover man5.bmp or
      // manhit.bmp would fail here.
      if (name.rfind("man", 0) == 0) {
        EXPECT_EQ(name.rfind(c.man, 0), 0u) << name;
      }
    }
    // The whole list is compared, so a second dog picture fails as well as a missing or wrong one.
    EXPECT_EQ(dogs, c.dog.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.dog});
    // Ticks without a row still go through the general checks above, and only the exact pictures
    // are skipped.
    if (next == c.table.size() || c.table[next].tick != tick) continue;
    const EndTick& want = c.table[next++];
    SCOPED_TRACE("tick " + std::to_string(tick));
    EXPECT_EQ(DrawnAt(c.manArea), want.man + ".bmp");
    EXPECT_EQ(DrawnAt(kEndBoyArea), want.boy + ".bmp");
    // The later draw lies on top. The fallen man has to cover the boy in the win, and the boy
    // covers the man in the loss.
    EXPECT_EQ(IndexOf(want.man + ".bmp") > IndexOf(want.boy + ".bmp"), c.manOverBoy);
    EXPECT_EQ(Drew(c.panel), want.panel);
  }
  // Catches rows that were passed over, for example because their ticks are out of order or beyond
  // 30.
  EXPECT_EQ(next, c.table.size());
  // The last frame's pictures are cut by the screen's edges.
  for (const auto& d : host.draws) {
    // The draws of tick 30 are still held, as nothing clears them after the loop. The boy's source
    // ends short by as many columns as his area reaches past the right edge.
    if (d.picture == c.table.back().boy + ".bmp") {
      EXPECT_EQ(d.source.right,
                Layout::kEndBoy.width - (Layout::kEndBoy.right() - Layout::kScreen.width));
    }
    if (d.picture == c.table.back().man + ".bmp") {
      EXPECT_EQ(d.source.left, c.manCutLeft);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    GameEnds, EndSequenceTest,
    ::testing::Values(
        // The man dances over the dead dog; his wide picture is cut at the left edge.
        EndCase{
            "Lost",
            [] {
              // The wide picture is centred on ManX: it starts half its width to the left of 280,
              // which is off the screen, and the columns cut are that half width less 280. DogDead
              // takes the dog out of the frame, so the case expects no dog at all.
              ManX = 280;
              Lost = true;
              DogDead = true;
            },
            LoseTicks,
            ManArea(280 - Layout::kManWinWidth / 2, Layout::kManWinWidth, Layout::kManWinHeight),
            Layout::kManWinWidth / 2 - 280,
            false,
            "manwin",
            "",
            "youlose.bmp",
            {{1, "manwin1", "boysad1", false},
             {2, "manwin2", "boysad2", false},
             {3, "manwin2", "boysad2", false},
             {4, "manwin3", "boysad3", false},
             {9, "manwin5", "boysad5", false},
             {10, "manwin6", "boysad5", false},
             {17, "manwin9", "boysad5", false},
             {18, "manwin10", "boysad5", false},
             {20, "manwin10", "boysad5", false},
             {21, "manwin10", "boysad5", true},
             {30, "manwin10", "boysad5", true}}},
        // The dog stays on its last idle picture; the fallen man is cut at the left edge.
        EndCase{"Won",
                [] {
                  // At x -10 the first 10 columns of the picture are off the screen, which is the
                  // cut the case expects.
                  ManX = -10;
                  Won = true;
                },
                WinTicks,
                ManArea(-10),
                10,
                true,
                "manfall",
                "dog1.bmp",
                "youwin.bmp",
                {{1, "manfall1", "boyhappy1", false},
                 {2, "manfall2", "boyhappy2", false},
                 {3, "manfall2", "boyhappy2", false},
                 {4, "manfall3", "boyhappy3", false},
                 {5, "manfall5", "boyhappy3", false},
                 {6, "manfall5", "boyhappy4", false},
                 {19, "manfall5", "boyhappy10", false},
                 {20, "manfall5", "boyhappy10", false},
                 {21, "manfall5", "boyhappy10", true},
                 {30, "manfall5", "boyhappy10", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDrawTest, EndSequenceTicksStopAt32767AndThePanelStays) {
  Won = true;
  // 32767 is the largest value a 16-bit counter holds. One more step would overflow, so the count
  // has to stay there, and since it is past tick 21 the panel goes on showing.
  WinTicks = 32767;
  DrawGame();
  EXPECT_EQ(WinTicks.value(), 32767);
  EXPECT_TRUE(Drew("youwin.bmp"));
  // Won is cleared before Lost is set so that the second drawing runs the losing sequence alone.
  Won = false;
  Lost = true;
  LoseTicks = 32767;
  ClearDraws();
  DrawGame();
  EXPECT_EQ(LoseTicks.value(), 32767);
  EXPECT_TRUE(Drew("youlose.bmp"));
}

}  // namespace
