#pragma once

#include <cstdint>

namespace Timer {

// Milliseconds since the system started, as a signed 32-bit value (it wraps).
int32_t TickCount();

}  // namespace Timer
