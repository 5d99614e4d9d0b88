// The play screen's state. Everything starts at zero, false or no picture when the
// program starts; InitGame gives a game its starting values.
#include "screens/game/game_screen.h"

namespace GameScreen {

bool GameActive = false;
bool GameLoaded = false;

bool Won = false;
Int16 WinTicks;
bool Lost = false;
Int16 LoseTicks;
bool ManHurt = false;
Int16 ManHurtTicks;
Int16 ManFrame;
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

}  // namespace GameScreen
