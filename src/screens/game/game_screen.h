// GameScreen: one game in progress: the man walking at the dog, the dog, the boy
// with his aim, the rocks in flight, the three round buttons and the game's end.
#pragma once

#include "platform/picture/surface.h"
#include "platform/runtime/checked_array.h"
#include "platform/runtime/int16.h"

namespace GameScreen {

using platform::FixedArray;
using platform::GrowableArray;
using platform::Int16;
using platform::SurfaceRef;

struct Rock {
  Int16 X;       // left edge
  Int16 Y;       // top edge
  Int16 SpeedX;  // pixels to the left per update
  Int16 SpeedY;  // pixels up per update; one less before every move
  bool Active = false;
};

struct ButtonPresses {
  bool ExitPressed = false;
  bool MenuPressed = false;
  bool PausePressed = false;
};

// Kept from one game to the next.
struct GameCounters {
  bool UpHeld = false;
  bool DownHeld = false;
  bool SpaceHeld = false;
  Int16 ManAnimTick;
  Int16 ManStepTick;
  Int16 DogFrameTick;
  Int16 YapTick;
};

extern bool GameActive;
extern bool GameLoaded;

extern bool Won;
extern Int16 WinTicks;
extern bool Lost;
extern Int16 LoseTicks;
extern bool ManHurt;
extern Int16 ManHurtTicks;
extern Int16 ManFrame;
extern Int16 ManX;
extern Int16 AimLevel;
extern bool BoyShooting;
extern Int16 BoyShootTicks;
extern Int16 DogFrame;
extern bool DogYapping;
extern Int16 DogBites;
extern bool DogHurt;
extern Int16 DogHurtTicks;
extern bool DogDead;
extern bool Paused;
extern Int16 ShotPower;

extern GrowableArray<Rock> Rocks;
extern ButtonPresses Buttons;
extern GameCounters Counters;

extern SurfaceRef GameBackground;
extern FixedArray<SurfaceRef, 8> ManFrames;
extern SurfaceRef ManHitSurface;
extern FixedArray<SurfaceRef, 3> BoyAimFrames;
extern FixedArray<SurfaceRef, 3> BoyShootFrames;
extern FixedArray<SurfaceRef, 5> DogFrames;
extern SurfaceRef RockSurface;
extern FixedArray<SurfaceRef, 3> ButtonOverlays;
extern SurfaceRef PauseSurface;
extern SurfaceRef YouWinSurface;
extern SurfaceRef YouLoseSurface;
extern FixedArray<SurfaceRef, 10> ManWinFrames;
extern FixedArray<SurfaceRef, 5> ManFallFrames;
extern FixedArray<SurfaceRef, 10> BoyHappyFrames;
extern FixedArray<SurfaceRef, 5> BoySadFrames;

// Set-up and unload (game_assets.cpp)
void InitGame();
void LoadGameSurfaces();
void UnloadGame();

// Rules (game_rules.cpp)
void GameInput();
void UpdateGame();
void ShootRock();
void RemoveRock(Int16 index);

// Drawing, buttons and the end sequences (game_draw.cpp)
void DrawGame();
void GameClick();
void DrawLoseSequence();
void DrawWinSequence();

// Every module variable back to its value when the program starts (game_state.cpp).
void ResetModule();

}  // namespace GameScreen
