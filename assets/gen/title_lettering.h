// The game's name in big cartoon letters, as on the title screen.
#pragma once

#include <cairo.h>

#include "geometry.h"

namespace art {

// The design is 720 x 540 at `scale` 1 (the name across its upper half, the rest clear
// for the ring of shovels); lines and shades shrink with it.
void DrawTitleLettering(cairo_t* cr, double scale);

// The name alone, centred on `centre`, `height` pixels high (info screen).
void DrawName(cairo_t* cr, Vec centre, double size);

}  // namespace art
