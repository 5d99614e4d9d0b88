/*
 * Hands the platform's tick count to callers unchanged, in milliseconds.
 */
#include "media/timer.h"

#include "platform/system.h"

namespace Timer {

int32_t TickCount() {
  return platform::GetTickCount();
}

}  // namespace Timer
