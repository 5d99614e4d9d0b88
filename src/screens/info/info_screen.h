// InfoScreen: how to play, and a round start button that begins the game.
#pragma once

#include "platform/picture/surface.h"

namespace InfoScreen {

using platform::SurfaceRef;

extern bool InfoActive;
extern bool InfoLoaded;
extern SurfaceRef InfoBackground;
extern SurfaceRef InfoButtonSurface;
extern bool InfoButtonPressed;

void InitInfo();
void LoadInfoSurfaces();
void DrawInfo();
void InfoClick();
void UnloadInfo();

// Every module variable back to its value when the program starts.
void ResetModule();

}  // namespace InfoScreen
