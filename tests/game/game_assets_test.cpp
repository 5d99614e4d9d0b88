/*
 * Checks which pictures the play screen holds through loading, unloading and restarting, and what
 * a new game resets. One table lists each picture with a pointer to the module's reference, so the
 * same table can be read again after every InitGame or UnloadGame. GameTest brings the tests a
 * game that is already loaded. Weak pointers tell whether an old picture was really freed, and the
 * last test takes one file away to see how a failed load leaves the screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/play_fixture.h"

namespace {

using namespace GameScreen;
using game_test::GameTest;

// `surface` points at the module's reference and not at the picture, so an entry stays valid when
// the picture behind it is replaced or dropped.
struct Picture {
  const SurfaceRef* surface;
  std::string file;
  int32_t width;
  int32_t height;
  bool keyed;
  bool keptByUnload;
};

// Every picture of the play screen: where it is held, its file and size, whether
// colour 0 is transparent in it, and whether leaving the screen keeps it.
std::vector<Picture> AllPictures() {
  std::vector<Picture> p;
  auto add = [&p](const SurfaceRef& s, const std::string& file, int32_t w, int32_t h, bool keyed,
                  bool kept) {
    p.push_back({&s, file, w, h, keyed, kept});
  };
  // Numbers the files from 1 in array order, so element 0 of ManFrames is man1.bmp. The frames
  // parameter is generic because the arrays differ in length.
  auto series = [&add](auto& frames, const std::string& base, int32_t w, int32_t h, bool kept) {
    int n = 1;
    for (const SurfaceRef& s : frames)
      add(s, base + std::to_string(n++) + ".bmp", w, h, true, kept);
  };
  add(GameBackground, "background_game.bmp", 800, 600, false, false);
  series(ManFrames, "man", 302, 328, false);
  add(ManHitSurface, "manhit.bmp", 302, 328, true, false);
  // Aim levels 0, 1 and 2 use the files numbered 1, 3 and 5, for aiming and for throwing alike, so
  // these names can't come from `series`.
  const char* aim[] = {"boyaim1.bmp", "boyaim3.bmp", "boyaim5.bmp"};
  const char* fire[] = {"boyfire1.bmp", "boyfire3.bmp", "boyfire5.bmp"};
  for (int i = 0; i < 3; ++i) add(BoyAimFrames[i], aim[i], 195, 203, true, false);
  for (int i = 0; i < 3; ++i) add(BoyShootFrames[i], fire[i], 195, 203, true, false);
  const char* dog[] = {"dog1.bmp", "dog2.bmp", "dogyap.bmp", "doghit.bmp", "dogdead.bmp"};
  for (int i = 0; i < 5; ++i) add(DogFrames[i], dog[i], 72, 64, true, false);
  add(RockSurface, "rock.bmp", 10, 10, true, false);
  for (int i = 0; i < 3; ++i) {
    // The overlays' files start at 2: element 0 is depress_button2.bmp and element 2 is
    // depress_button4.bmp.
    add(ButtonOverlays[i], "depress_button" + std::to_string(i + 2) + ".bmp", 200, 200, true, true);
  }
  add(PauseSurface, "pause.bmp", 800, 600, true, true);
  add(YouWinSurface, "youwin.bmp", 800, 600, true, true);
  add(YouLoseSurface, "youlose.bmp", 800, 600, true, true);
  series(ManWinFrames, "manwin", 600, 340, true);
  series(ManFallFrames, "manfall", 302, 328, true);
  series(BoyHappyFrames, "boyhappy", 250, 203, true);
  series(BoySadFrames, "boysad", 250, 203, true);
  return p;
}

TEST_F(GameTest, InitGameLoadsAll58PicturesWithTheirFilesSizesAndKeys) {
  const auto pictures = AllPictures();
  ASSERT_EQ(pictures.size(), 58u);
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.file);
    // An empty reference ends the test here, before the checks below look through it.
    ASSERT_TRUE(*p.surface);
    EXPECT_EQ((*p.surface)->name, p.file);
    EXPECT_EQ((*p.surface)->width, p.width);
    EXPECT_EQ((*p.surface)->height, p.height);
    EXPECT_EQ((*p.surface)->colourKeyed, p.keyed);
    // The centre pixel shows that the contents came from this file too, which the name and size
    // alone would not prove.
    EXPECT_EQ((*p.surface)->At(p.width / 2, p.height / 2), test_support::FixtureIndex(p.file));
  }
}

TEST_F(GameTest, UnloadKeepsTheEndPicturesUntilTheNextLoadAndRestartsHoldOneSet) {
  const auto pictures = AllPictures();
  std::vector<std::weak_ptr<platform::Surface>> first;
  // Only weak references are taken, so the test itself does not keep the first set alive.
  for (const auto& p : pictures) first.push_back(*p.surface);

  UnloadGame();
  EXPECT_FALSE(GameActive);
  EXPECT_FALSE(GameLoaded);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(pictures[i].file);
    EXPECT_EQ(static_cast<bool>(*pictures[i].surface), pictures[i].keptByUnload);
    // The reference and the picture are checked separately. A dropped picture has to be freed as
    // well as unreferenced, and a kept one has to be the same picture as before and not a reloaded
    // copy.
    EXPECT_EQ(!first[i].expired(), pictures[i].keptByUnload);
  }

  // A restart without an unload in between replaces every picture too.
  InitGame();
  std::vector<std::weak_ptr<platform::Surface>> second;
  for (const auto& p : pictures) second.push_back(*p.surface);
  InitGame();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(pictures[i].file);
    // The first set is gone completely, including the end pictures that UnloadGame had kept, since
    // InitGame replaces those as well.
    EXPECT_TRUE(first[i].expired());
    EXPECT_TRUE(second[i].expired());
    // A count of 1 means the module's reference is the only owner, so repeated restarts don't pile
    // up pictures.
    EXPECT_EQ((*pictures[i].surface).use_count(), 1);
  }
}

TEST_F(GameTest, InitGameResetsThePlayStateButKeepsTheCounters) {
  // Each value is set to something other than what a new game starts with, so a reset that was
  // left out shows.
  Won = Lost = ManHurt = BoyShooting = DogYapping = DogHurt = DogDead = Paused = true;
  WinTicks = LoseTicks = ManHurtTicks = BoyShootTicks = DogHurtTicks = 7;
  ManFrame = 2;
  ManX = -40;
  AimLevel = 2;
  DogFrame = 1;
  DogBites = 5;
  ShotPower = 9;
  Buttons = {true, true, true};
  Rocks.Redim(4);
  for (auto& rock : Rocks) rock = {11, 12, 13, 14, true};
  // These values go through both the unload and the load below and have to come out unchanged.
  Counters = {true, true, true, 21, 1, 1, 23};
  UnloadGame();

  InitGame();
  EXPECT_TRUE(GameActive);
  EXPECT_TRUE(GameLoaded);
  EXPECT_FALSE(Won || Lost || ManHurt || BoyShooting || DogYapping || DogHurt || DogDead || Paused);
  for (const Int16 v : {WinTicks, LoseTicks, ManHurtTicks, BoyShootTicks, DogHurtTicks, AimLevel,
                        DogFrame, DogBites, ShotPower}) {
    EXPECT_EQ(v.value(), 0);
  }
  // The man starts on frame 4, counted from 0, which is man5.bmp.
  EXPECT_EQ(ManFrame.value(), 4);
  EXPECT_EQ(ManX.value(), 60);
  EXPECT_FALSE(Buttons.ExitPressed || Buttons.MenuPressed || Buttons.PausePressed);
  // The four active rocks set above shrink to a single inactive one with all its values at zero.
  ASSERT_EQ(Rocks.Length(), 1);
  EXPECT_FALSE(Rocks[0].Active);
  EXPECT_EQ(Rocks[0].X.value(), 0);
  EXPECT_EQ(Rocks[0].Y.value(), 0);
  EXPECT_EQ(Rocks[0].SpeedX.value(), 0);
  EXPECT_EQ(Rocks[0].SpeedY.value(), 0);
  EXPECT_TRUE(Counters.UpHeld && Counters.DownHeld && Counters.SpaceHeld);
  EXPECT_EQ(Counters.ManAnimTick.value(), 21);
  EXPECT_EQ(Counters.ManStepTick.value(), 1);
  EXPECT_EQ(Counters.DogFrameTick.value(), 1);
  EXPECT_EQ(Counters.YapTick.value(), 23);
}

// Pictures no step ever shows must still be there for play to start.
class MissingPictureTest : public GameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingPictureTest, EndsTheStartOfPlayWithTheScreenStillActive) {
  // The fixture has already loaded the game. Unloading clears GameActive, so finding it true at
  // the end proves that the failed InitGame set it before its loads.
  UnloadGame();
  UseDataWithout({GetParam()});
  // The exception is caught by hand because its message is checked for the missing file's name.
  try {
    InitGame();
    FAIL() << "a missing " << GetParam() << " must raise";
  } catch (const platform::RuntimeError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam()), std::string::npos) << error.what();
  }
  EXPECT_TRUE(GameActive) << "so that the way out unloads the play screen";
}

INSTANTIATE_TEST_SUITE_P(GameNeverShown, MissingPictureTest,
                         ::testing::Values("man8.bmp", "dogdead.bmp"));

}  // namespace
