// The play screen's state. Everything starts at zero, false or no picture when the
// program starts; InitGame gives a game its starting values.
#include "screens/game/game_screen.h"

namespace GameScreen {

// GameActive picks the play screen's pass, and clearing it unloads the game after that frame;
// GameLoaded being false makes the next pass run InitGame.
bool GameActive = false;
bool GameLoaded = false;

bool Won = false;
Int16 WinTicks;
bool Lost = false;
Int16 LoseTicks;
bool ManHurt = false;
Int16 ManHurtTicks;
// Stays within 0 to 6: the step that reaches 7 wraps to 0 in the same update.
Int16 ManFrame;
// The win test, 0 or less, comes after the walk: a hit at 78 leaves -2, which a step due in the
// next update takes back to 16.
Int16 ManX;
Int16 AimLevel;
bool BoyShooting = false;
Int16 BoyShootTicks;
Int16 DogFrame;
bool DogYapping = false;
Int16 DogBites;
bool DogHurt = false;
Int16 DogHurtTicks;
bool DogDead = false;
bool Paused = false;
Int16 ShotPower;

GrowableArray<Rock> Rocks;
ButtonPresses Buttons;
GameCounters Counters;

SurfaceRef GameBackground;
FixedArray<SurfaceRef, 8> ManFrames;
SurfaceRef ManHitSurface;
FixedArray<SurfaceRef, 3> BoyAimFrames;
FixedArray<SurfaceRef, 3> BoyShootFrames;
FixedArray<SurfaceRef, 5> DogFrames;
SurfaceRef RockSurface;
FixedArray<SurfaceRef, 3> ButtonOverlays;
SurfaceRef PauseSurface;
SurfaceRef YouWinSurface;
SurfaceRef YouLoseSurface;
FixedArray<SurfaceRef, 10> ManWinFrames;
FixedArray<SurfaceRef, 5> ManFallFrames;
FixedArray<SurfaceRef, 10> BoyHappyFrames;
FixedArray<SurfaceRef, 5> BoySadFrames;

// ManX back at 0 would count as a win, so InitGame must run before the next update; the cleared
// GameLoaded sees to that.
void ResetModule() {
  GameActive = GameLoaded = false;
  Won = Lost = ManHurt = BoyShooting = DogYapping = DogHurt = DogDead = Paused = false;
  for (Int16* value : {&WinTicks, &LoseTicks, &ManHurtTicks, &ManFrame, &ManX, &AimLevel,
                       &BoyShootTicks, &DogFrame, &DogBites, &DogHurtTicks, &ShotPower}) {
    *value = 0;
  }
  Rocks.Erase();
  Buttons = {};
  Counters = {};

  for (SurfaceRef* picture : {&GameBackground, &ManHitSurface, &RockSurface, &PauseSurface,
                              &YouWinSurface, &YouLoseSurface}) {
    picture->reset();
  }
  // Generic because picture arrays of different lengths are different types.
  auto drop = [](auto& frames) {
    for (auto& frame : frames) frame.reset();
  };
  drop(ManFrames);
  drop(BoyAimFrames);
  drop(BoyShootFrames);
  drop(DogFrames);
  drop(ButtonOverlays);
  drop(ManWinFrames);
  drop(ManFallFrames);
  drop(BoyHappyFrames);
  drop(BoySadFrames);
}

}  // namespace GameScreen
