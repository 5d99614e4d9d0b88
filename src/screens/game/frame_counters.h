// The play screen's frame counters, which stop at the top of their range.
#pragma once

#include "platform/runtime/int16.h"

namespace GameScreen {

// A frame counter that has reached the top of its range stays there.
constexpr platform::Int16 kMostTicks = 32767;

inline void CountUpTo(platform::Int16& counter, platform::Int16 most) {
  if (counter < most) counter += 1;
}

}  // namespace GameScreen
