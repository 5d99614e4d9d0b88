// Turns a drawn canvas into palette indices.
#pragma once

#include "canvas.h"
#include "indexed.h"

namespace art {

// Keyed pictures: a pixel less than half covered becomes index 0 (transparent), every
// other pixel takes the nearest opaque entry. Opaque pictures never use index 0.
Indexed Quantize(const Canvas& canvas, bool keyed);

}  // namespace art
