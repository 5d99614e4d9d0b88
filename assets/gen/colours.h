// The art's colours: the palette's own named colours, so flat fills come out exactly.
// Each character and the scenery name what they wear at the top of their files.
#pragma once

#include "platform/picture/palette.h"

namespace art {

using platform::kSkySteps;
using platform::Material;
using platform::Rgb;
using platform::SkyStep;
namespace ink = platform::ink;
namespace mat = platform::mat;

// Throws unless `c` is exactly an opaque palette entry: a colour that is off the
// palette would come out as whatever entry is nearest.
void RequirePaletteColour(Rgb c);

}  // namespace art
