// The round buttons painted into the backgrounds: a dark bezel, a coloured cap with
// its shade and a glint, and a white icon. Pressed, the cap sinks and darkens.
#pragma once

#include <cairo.h>

#include "colours.h"
#include "geometry.h"

namespace art {

enum class Icon { kExit, kMenu, kPause, kPlay };

// `outer` is the radius of the whole button, bezel and all: the clickable circle.
void DrawButton(cairo_t* cr, Vec centre, double outer, const Material& cap, Icon icon,
                bool pressed);

}  // namespace art
