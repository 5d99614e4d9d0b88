// The game's screen in pixels: every frame is this size, whatever shows it, and
// every backend, the screens' layout and the tools take it from here.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr int32_t kGameWidth = 800;
inline constexpr int32_t kGameHeight = 600;

}  // namespace platform
