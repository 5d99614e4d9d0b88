#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/play_fixture.h"
#include "media/dinput.h"

namespace {

using namespace GameScreen;
using DSound::Sounds;
using game_test::GameTest;
using platform::Rect;

constexpr Rect kBoyArea{560, 260, 755, 463};
constexpr Rect kDogArea{510, 390, 582, 454};
constexpr Rect kManArea{60, 125, 362, 453};  // at ManX 60
constexpr Rect kEndBoyArea{560, 260, 800, 463};

class GameDrawTest : public GameTest {
 protected:
  // The picture drawn into `area` since the last ClearDraws, or "" when none was.
  std::string DrawnAt(const Rect& area) const {
    std::string found;
    for (const auto& d : host.draws) {
      if (!d.fast && d.destination == area) found = d.picture;
    }
    return found;
  }
  int IndexOf(const std::string& picture) const {
    const auto names = DrawnPictures();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == picture) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(GameDrawTest, APlainFrameDrawsBackgroundBoyDogManAndTheActiveRocks) {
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
  EXPECT_EQ(d[1].source, (Rect{0, 0, 195, 203}));
  EXPECT_EQ(d[2].picture, "dog1.bmp");
  EXPECT_EQ(d[2].destination, kDogArea);
  EXPECT_EQ(d[2].source, (Rect{0, 0, 72, 64}));
  EXPECT_EQ(d[3].picture, "man5.bmp") << "he strikes only from x 250 on";
  EXPECT_EQ(d[3].destination, kManArea);
  EXPECT_EQ(d[3].source, (Rect{0, 0, 302, 328}));
  for (std::size_t i = 1; i < d.size(); ++i) EXPECT_FALSE(d[i].fast);
  EXPECT_EQ(d[4].picture, "rock.bmp");
  EXPECT_EQ(d[4].destination, (Rect{300, 200, 310, 210}));
  EXPECT_EQ(d[5].destination, (Rect{795, 595, 800, 600}));
  EXPECT_EQ(d[5].source, (Rect{0, 0, 5, 5}));

  ClearDraws();
  ManX = 280;
  ManFrame = 2;
  AimLevel = 2;
  DogFrame = 1;
  DrawGame();
  EXPECT_EQ(DrawnAt(kBoyArea), "boyaim5.bmp");
  EXPECT_EQ(DrawnAt(kDogArea), "dog2.bmp");
  EXPECT_EQ(DrawnAt({280, 125, 582, 453}), "man3.bmp");
  ClearDraws();
  DogYapping = true;
  DrawGame();
  EXPECT_EQ(DrawnAt(kDogArea), "dogyap.bmp");
}

struct FlashCase {
  const char* name;
  std::function<void()> start;
  Rect area;
  std::vector<std::string> frames;  // picture in the area, frame by frame
};
void PrintTo(const FlashCase& c, std::ostream* os) {
  *os << c.name;
}

class FlashTest : public GameDrawTest, public ::testing::WithParamInterface<FlashCase> {};

// A throw or a hit shows its picture for three frames; only the man then skips one.
TEST_P(FlashTest, ThreeFramesThenBack) {
  GetParam().start();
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
                                  AimLevel = 1;
                                  ShootRock();
                                },
                                kBoyArea,
                                {"boyfire3.bmp", "boyfire3.bmp", "boyfire3.bmp", "boyaim3.bmp",
                                 "boyaim3.bmp"}},
                      FlashCase{"DogBitten",
                                [] {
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
                                {"manhit.bmp", "manhit.bmp", "manhit.bmp", "", "man5.bmp"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
  int32_t x, y;
  bool exit, menu, pause;
};
void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << "click at " << c.x << "," << c.y;
}

class ClickTest : public GameTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, PressesTheButtonsWhoseCircleHoldsThePointer) {
  const ClickCase c = GetParam();
  host.pointer = {c.x, c.y};
  GameClick();
  EXPECT_EQ(Buttons.ExitPressed, c.exit);
  EXPECT_EQ(Buttons.MenuPressed, c.menu);
  EXPECT_EQ(Buttons.PausePressed, c.pause);
  EXPECT_EQ(TimesPlayed(Sounds.Click), c.pause ? 1 : 0) << "only pause sounds at the click";
  EXPECT_FALSE(Paused) << "the press acts in the next drawing";
}

INSTANTIATE_TEST_SUITE_P(GameCircles, ClickTest,
                         ::testing::Values(ClickCase{114, 517, true, false, false},
                                           ClickCase{115, 517, false, false, false},
                                           ClickCase{95, 537, false, false, false},
                                           ClickCase{81, 503, true, false, false},
                                           ClickCase{699, 491, false, true, false},
                                           ClickCase{699, 490, false, false, false},
                                           ClickCase{712, 539, false, false, true},
                                           ClickCase{712, 540, false, false, false},
                                           ClickCase{705, 515, false, true, true},
                                           ClickCase{400, 300, false, false, false}));

TEST_F(GameTest, ClicksWhilePausedWonOrLostDoNothing) {
  for (bool* state : {&Paused, &Won, &Lost}) {
    InitGame();
    *state = true;
    host.slotsPlayed.clear();
    for (const auto& at :
         {platform::Point{95, 517}, platform::Point{699, 505}, platform::Point{712, 525}}) {
      host.pointer = at;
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
  EXPECT_EQ(TimesPlayed(Sounds.Click), 1);
  EXPECT_EQ(DrawnPictures(),
            (std::vector<std::string>{"background_game.bmp", "boyaim1.bmp", "dog1.bmp", "man5.bmp",
                                      "depress_button3.bmp", "depress_button4.bmp", "pause.bmp",
                                      "rock.bmp"}));
  for (std::size_t i = 4; i < 7; ++i) {
    const bool full = host.draws[i].picture == "pause.bmp";
    EXPECT_EQ(host.draws[i].destination, (full ? Rect{0, 0, 800, 600} : Rect{600, 400, 800, 600}));
  }
  ClearDraws();
  DrawGame();
  EXPECT_TRUE(Drew("depress_button3.bmp")) << "no drawing step clears a press";
}

TEST_F(GameDrawTest, TheExitButtonShowsPressedInOneMoreFlippedFrameThenTheProgramEnds) {
  Buttons.ExitPressed = true;
  Buttons.MenuPressed = true;
  host.clock = 5000;  // the frame time is long up: the flip does not wait
  const int presents = host.presents;
  const int pumps = host.pumps;
  EXPECT_EQ(StatusOfEnding([] { DrawGame(); }), 0);
  EXPECT_EQ(host.presents, presents + 1);
  EXPECT_EQ(host.pumps, pumps + 1) << "the one extra pump before the way out";
  EXPECT_EQ(host.draws.back().picture, "depress_button2.bmp");
  EXPECT_EQ(host.draws.back().destination, (Rect{0, 400, 200, 600}));
  EXPECT_EQ(host.shown.At(95, 517), test_support::FixtureIndex("depress_button2.bmp"));
  EXPECT_EQ(host.shown.At(400, 300), test_support::FixtureIndex("background_game.bmp"));
  EXPECT_EQ(TimesPlayed(Sounds.Click), 1);
  EXPECT_FALSE(Drew("depress_button3.bmp")) << "nothing after the exit button runs";
  EXPECT_FALSE(GameActive);
  EXPECT_FALSE(host.displayOpen);
}

TEST_F(GameDrawTest, APauseTakingEffectInTheWinningFrameStaysOnUnderTheEndSequence) {
  Buttons.PausePressed = true;
  ManX = 0;
  Frame();
  ASSERT_TRUE(Won);
  EXPECT_TRUE(Paused);
  PressKey(DInput::DIK_F1);
  for (int i = 0; i < 22; ++i) {
    ClearDraws();
    Frame();
    EXPECT_TRUE(Paused);
    const int pause = IndexOf("pause.bmp");
    ASSERT_GT(pause, IndexOf("depress_button4.bmp"));
    // Every picture of the win sequence comes after it, so over it.
    const auto names = DrawnPictures();
    for (std::size_t n = 0; n < names.size(); ++n) {
      const bool ending = names[n].rfind("boyhappy", 0) == 0 || names[n].rfind("manfall", 0) == 0 ||
                          names[n] == "youwin.bmp";
      if (ending) {
        EXPECT_GT(static_cast<int>(n), pause) << names[n];
      }
    }
  }
  EXPECT_TRUE(Drew("youwin.bmp"));
}

struct EndTick {
  int tick;
  std::string man;  // the man's end picture
  std::string boy;  // the boy's end picture
  bool panel;
};

std::vector<EndTick> LoseTicksTable() {
  return {{1, "manwin1", "boysad1", false},   {2, "manwin2", "boysad2", false},
          {3, "manwin2", "boysad2", false},   {4, "manwin3", "boysad3", false},
          {9, "manwin5", "boysad5", false},   {10, "manwin6", "boysad5", false},
          {17, "manwin9", "boysad5", false},  {18, "manwin10", "boysad5", false},
          {20, "manwin10", "boysad5", false}, {21, "manwin10", "boysad5", true},
          {30, "manwin10", "boysad5", true}};
}

std::vector<EndTick> WinTicksTable() {
  return {{1, "manfall1", "boyhappy1", false},   {2, "manfall2", "boyhappy2", false},
          {3, "manfall2", "boyhappy2", false},   {4, "manfall3", "boyhappy3", false},
          {5, "manfall5", "boyhappy3", false},   {6, "manfall5", "boyhappy4", false},
          {19, "manfall5", "boyhappy10", false}, {20, "manfall5", "boyhappy10", false},
          {21, "manfall5", "boyhappy10", true},  {30, "manfall5", "boyhappy10", true}};
}

TEST_F(GameDrawTest, TheLoseSequenceRunsItsPicturesByTheTick) {
  ManX = 280;
  Lost = true;
  DogDead = true;
  const auto table = LoseTicksTable();
  std::size_t next = 0;
  for (int tick = 1; tick <= 30; ++tick) {
    ClearDraws();
    DrawGame();
    EXPECT_EQ(LoseTicks.value(), tick);
    for (const auto& name : DrawnPictures()) {
      EXPECT_EQ(name.rfind("dog", 0), std::string::npos) << "no dog once it is dead";
      EXPECT_EQ(name.rfind("boyaim", 0), std::string::npos);
      EXPECT_FALSE(name.rfind("man", 0) == 0 && name.rfind("manwin", 0) != 0) << name;
    }
    if (next == table.size() || table[next].tick != tick) continue;
    const EndTick& want = table[next++];
    SCOPED_TRACE("tick " + std::to_string(tick));
    // The man over the dog, cut at the left edge; the boy cut at the right edge.
    EXPECT_EQ(DrawnAt({0, 125, 580, 465}), want.man + ".bmp");
    EXPECT_EQ(DrawnAt(kEndBoyArea), want.boy + ".bmp");
    EXPECT_LT(IndexOf(want.man + ".bmp"), IndexOf(want.boy + ".bmp"));
    EXPECT_EQ(Drew("youlose.bmp"), want.panel);
  }
  EXPECT_EQ(next, table.size());
}

TEST_F(GameDrawTest, TheWinSequenceRunsItsPicturesByTheTick) {
  ManX = -10;
  Won = true;
  const auto table = WinTicksTable();
  std::size_t next = 0;
  for (int tick = 1; tick <= 30; ++tick) {
    ClearDraws();
    DrawGame();
    EXPECT_EQ(WinTicks.value(), tick);
    EXPECT_TRUE(Drew("dog1.bmp")) << "the dog stays, on its last idle picture";
    EXPECT_FALSE(Drew("boyaim1.bmp"));
    if (next == table.size() || table[next].tick != tick) continue;
    const EndTick& want = table[next++];
    SCOPED_TRACE("tick " + std::to_string(tick));
    EXPECT_EQ(DrawnAt({0, 125, 292, 453}), want.man + ".bmp");
    EXPECT_EQ(DrawnAt(kEndBoyArea), want.boy + ".bmp");
    EXPECT_LT(IndexOf(want.boy + ".bmp"), IndexOf(want.man + ".bmp"));
    EXPECT_EQ(Drew("youwin.bmp"), want.panel);
  }
  EXPECT_EQ(next, table.size());
  for (const auto& d : host.draws) {
    if (d.picture == "boyhappy10.bmp") {
      EXPECT_EQ(d.source, (Rect{0, 0, 240, 203}));
    }
    if (d.picture == "manfall5.bmp") {
      EXPECT_EQ(d.source, (Rect{10, 0, 302, 328}));
    }
  }
}

TEST_F(GameDrawTest, EndSequenceTicksStopAt32767AndThePanelStays) {
  Won = true;
  WinTicks = 32767;
  DrawGame();
  EXPECT_EQ(WinTicks.value(), 32767);
  EXPECT_TRUE(Drew("youwin.bmp"));
  Won = false;
  Lost = true;
  LoseTicks = 32767;
  ClearDraws();
  DrawGame();
  EXPECT_EQ(LoseTicks.value(), 32767);
  EXPECT_TRUE(Drew("youlose.bmp"));
}

}  // namespace
