// SDL's controllers through the shared mapping table, whose numbers are SDL's own.
#pragma once

#include <SDL.h>

#include "platform/shared/pad_map.h"

namespace platform {

// SDL's button numbers go from the event into ControllerKeys unconverted, so a mismatch has to
// stop the build. The unary plus makes both sides plain integers, which lets enumerators of
// different types be compared.
static_assert(+kPadA == +SDL_CONTROLLER_BUTTON_A && +kPadB == +SDL_CONTROLLER_BUTTON_B &&
              +kPadX == +SDL_CONTROLLER_BUTTON_X && +kPadY == +SDL_CONTROLLER_BUTTON_Y &&
              +kPadBack == +SDL_CONTROLLER_BUTTON_BACK &&
              +kPadStart == +SDL_CONTROLLER_BUTTON_START &&
              +kPadRightShoulder == +SDL_CONTROLLER_BUTTON_RIGHTSHOULDER &&
              +kPadDpadUp == +SDL_CONTROLLER_BUTTON_DPAD_UP &&
              +kPadDpadDown == +SDL_CONTROLLER_BUTTON_DPAD_DOWN);
// Axis numbers reach ControllerKeys::Axis the same way.
static_assert(+kPadLeftY == +SDL_CONTROLLER_AXIS_LEFTY &&
              +kPadRightX == +SDL_CONTROLLER_AXIS_RIGHTX &&
              +kPadRightY == +SDL_CONTROLLER_AXIS_RIGHTY);

}  // namespace platform
