// Which key the game reads each game-controller button stands for, shared by
// every host that reads a controller. Buttons are named by their place on the
// common layout (A at the bottom of the four, B on the right, Y at the top);
// each host maps its own button numbers onto these names.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

enum class PadButton : uint8_t { kA, kB, kY, kBack, kStart, kDpadUp, kDpadDown };

struct PadButtonKey {
  PadButton button;
  uint8_t code;  // keyboard code
};

std::span<const PadButtonKey> PadButtonKeys();

// The left stick aims: past kStickPressAt of its travel (of 32767) up or down is
// Up or Down pressed; back inside kStickReleaseAt it is let go. The gap keeps a
// stick held near the edge from chattering.
inline constexpr int kStickPressAt = 16000;
inline constexpr int kStickReleaseAt = 12000;

}  // namespace platform
