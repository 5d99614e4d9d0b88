#pragma once

#include <string>

#include "platform/surface.h"

namespace platform {

// Loads a .bmp file as an 8-bit picture of exactly width x height in the platform
// palette. An 8-bit file drawn in the platform palette keeps its indices; any other
// file is mapped colour by colour (pure black to 0, the rest to the nearest of 1 to
// 255). A file of another size is scaled to fit. Raises when the file is missing
// or cannot be read, naming the path and why.
SurfaceRef LoadBitmapFile(const std::string& path, int32_t width, int32_t height);

}  // namespace platform
