// The play screen's background: the boy's back garden, with the two wooden signs that
// carry the exit, menu and pause buttons.
#pragma once

#include <cairo.h>

namespace art {

enum class PlayButton { kNone, kExit, kMenu, kPause };

// The whole 800 x 600 background, with `pressed` shown pushed in.
void DrawPlayBackground(cairo_t* cr, PlayButton pressed);

}  // namespace art
