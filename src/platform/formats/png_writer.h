#pragma once

#include <string>

#include "platform/picture/surface.h"

namespace platform {

// Writes the picture as an 8-bit PNG in the platform palette, exactly as it shows.
// Returns false when the file cannot be written.
bool WritePng(const std::string& path, const Surface& picture);

}  // namespace platform
