// The game's three short tunes.
#pragma once

#include "sound.h"

namespace art {

Sound IntroJingle();  // about six seconds, for the title screen
Sound WinFanfare();
Sound LoseTune();

}  // namespace art
