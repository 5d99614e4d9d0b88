// EntryScreen: the animated title. Twelve shovels fly in and settle in a ring, the
// dog jumps, the title zooms in; after 72 frames the info screen follows.
#pragma once

#include "platform/picture/surface.h"
#include "platform/runtime/checked_array.h"
#include "platform/runtime/int16.h"

namespace EntryScreen {

using platform::FixedArray;
using platform::Int16;
using platform::SurfaceRef;

extern bool EntryActive;
extern bool EntryLoaded;
extern SurfaceRef EntryBackground;
extern FixedArray<SurfaceRef, 5> DogJumpFrames;
extern FixedArray<SurfaceRef, 12> ShovelFrames;
extern FixedArray<SurfaceRef, 11> TitleFrames;
extern FixedArray<Int16, 12> ShovelWidth;
extern FixedArray<Int16, 12> ShovelHeight;
extern FixedArray<Int16, 11> TitleWidth;
extern FixedArray<Int16, 11> TitleHeight;
extern Int16 DogJumpFrame;
extern FixedArray<Int16, 12> ShovelX;
extern FixedArray<Int16, 12> ShovelY;
extern Int16 EntryCountdown;
extern Int16 TitleFrame;  // -1 while no title shows

void InitEntry();
void LoadEntrySurfaces();
void UpdateEntry();
void DrawEntry();
void UnloadEntry();

// Every module variable back to its value when the program starts.
void ResetModule();

}  // namespace EntryScreen
