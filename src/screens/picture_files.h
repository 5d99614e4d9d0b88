// How every screen loads its pictures from the data folder.
#pragma once

#include <cstdint>
#include <string>

#include "media/ddraw.h"

namespace ScreenPictures {

// The description the screens load with; only its width and height change between loads.
DDraw::SurfaceDesc PictureDescription();

// Loads data file `name` at `width` x `height` into `target`, which lets go of what
// it held. Keyed pictures get colour 0 as their transparent colour at once.
void LoadPicture(DDraw::SurfaceDesc& desc, DDraw::SurfaceRef& target, const std::string& name,
                 int32_t width, int32_t height, bool keyed = true);

// The file of picture `n` of a numbered series: "man", 1 -> "man1.bmp".
std::string Numbered(const std::string& base, int32_t n);

}  // namespace ScreenPictures
