// Starting a game, loading the play screen's 58 pictures, and letting them go.
#include "media/ddraw.h"
#include "screens/game/game_screen.h"
#include "screens/picture_files.h"

namespace GameScreen {

using ScreenPictures::LoadPicture;
using ScreenPictures::Numbered;

void InitGame() {
  GameActive = true;
  Won = false;
  Lost = false;
  WinTicks = 0;
  LoseTicks = 0;
  Rocks.Redim(1);
  Rocks[0].Active = false;
  ShotPower = 0;
  Buttons.ExitPressed = false;
  Buttons.MenuPressed = false;
  Buttons.PausePressed = false;
  ManHurt = false;
  ManHurtTicks = 0;
  ManFrame = 4;
  ManX = 60;
  AimLevel = 0;
  BoyShooting = false;
  BoyShootTicks = 0;
  DogFrame = 0;
  DogYapping = false;
  DogBites = 0;
  DogHurt = false;
  DogHurtTicks = 0;
  DogDead = false;
  GameLoaded = true;
  Paused = false;
  // Counters carry over from the last game on purpose: a held key stays held.
  LoadGameSurfaces();
}

void LoadGameSurfaces() {
  // One description serves every load; only the size changes between them.
  DDraw::SurfaceDesc desc = ScreenPictures::PictureDescription();

  // The background is drawn opaque, so it has no transparent colour.
  LoadPicture(desc, GameBackground, "background_game.bmp", DDraw::kScreenWidth,
              DDraw::kScreenHeight, false);
  for (int32_t n = 1; n <= 8; ++n)
    LoadPicture(desc, ManFrames[n - 1], Numbered("man", n), 302, 328);
  LoadPicture(desc, ManHitSurface, "manhit.bmp", 302, 328);
  // The boy's three aim heights are pictures 1, 3 and 5 of each set.
  LoadPicture(desc, BoyAimFrames[0], "boyaim1.bmp", 195, 203);
  LoadPicture(desc, BoyAimFrames[1], "boyaim3.bmp", 195, 203);
  LoadPicture(desc, BoyAimFrames[2], "boyaim5.bmp", 195, 203);
  LoadPicture(desc, BoyShootFrames[0], "boyfire1.bmp", 195, 203);
  LoadPicture(desc, BoyShootFrames[1], "boyfire3.bmp", 195, 203);
  LoadPicture(desc, BoyShootFrames[2], "boyfire5.bmp", 195, 203);
  LoadPicture(desc, DogFrames[0], "dog1.bmp", 72, 64);
  LoadPicture(desc, DogFrames[1], "dog2.bmp", 72, 64);
  LoadPicture(desc, DogFrames[2], "dogyap.bmp", 72, 64);
  LoadPicture(desc, DogFrames[3], "doghit.bmp", 72, 64);
  LoadPicture(desc, DogFrames[4], "dogdead.bmp", 72, 64);
  LoadPicture(desc, RockSurface, "rock.bmp", 10, 10);
  // Button picture 1 belongs to the info screen.
  for (int32_t n = 2; n <= 4; ++n) {
    LoadPicture(desc, ButtonOverlays[n - 2], Numbered("depress_button", n), 200, 200);
  }
  LoadPicture(desc, PauseSurface, "pause.bmp", DDraw::kScreenWidth, DDraw::kScreenHeight);
  LoadPicture(desc, YouWinSurface, "youwin.bmp", DDraw::kScreenWidth, DDraw::kScreenHeight);
  LoadPicture(desc, YouLoseSurface, "youlose.bmp", DDraw::kScreenWidth, DDraw::kScreenHeight);
  for (int32_t n = 1; n <= 10; ++n) {
    LoadPicture(desc, ManWinFrames[n - 1], Numbered("manwin", n), 600, 340);
  }
  for (int32_t n = 1; n <= 5; ++n) {
    LoadPicture(desc, ManFallFrames[n - 1], Numbered("manfall", n), 302, 328);
  }
  for (int32_t n = 1; n <= 10; ++n) {
    LoadPicture(desc, BoyHappyFrames[n - 1], Numbered("boyhappy", n), 250, 203);
  }
  for (int32_t n = 1; n <= 5; ++n) {
    LoadPicture(desc, BoySadFrames[n - 1], Numbered("boysad", n), 250, 203);
  }
}

void UnloadGame() {
  GameActive = false;
  GameLoaded = false;
  for (auto& frame : ManFrames) frame.reset();
  ManHitSurface.reset();
  for (auto& frame : BoyAimFrames) frame.reset();
  for (auto& frame : BoyShootFrames) frame.reset();
  for (auto& frame : DogFrames) frame.reset();
  GameBackground.reset();
  RockSurface.reset();
  // The panels, overlays and end-sequence pictures stay until the next load
  // replaces them or the program ends.
}

}  // namespace GameScreen
