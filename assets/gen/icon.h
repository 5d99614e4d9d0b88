// The game's icon: one drawing, in a 64x64 frame, for the window's icon.bmp and for
// the icon files the desktop and Windows show (every size is this drawing scaled).
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace art {

// Draws the icon into a 64x64 square at the origin of `cr`'s user space.
void DrawIcon(cairo_t* cr);

// The sizes written for the desktop's icon theme and the Windows icon.
const std::vector<int>& IconSizes();

// Writes FOLDER/NxN.png (antialiased RGBA) for every size, and FOLDER/vossik.ico
// holding those of 256 px and under that Windows uses (16, 24, 32, 48, 256).
void WriteIconFiles(const std::string& folder);

}  // namespace art
